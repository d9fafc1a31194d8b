/*
 * Turns an old Jet 4.0 database file into a new database and puts the new file in the old one's
 * place. openConverting runs at login: holding a lock on the Jet file, it either finishes a swap
 * that a kill cut off or calls convert, which has a helper program build the new file and then
 * decodes the helper's JSON report of counts and notes. The Writer takes every row into the new
 * file in one transaction and notes each row it does not keep. install then keeps the old file
 * under a second name, saves a notice beside the new file and renames the new file over the old
 * one; a notice that a kill left behind is shown at the next login.
 */
#include "jetimport.h"

#include "core/backupfiles.h"
#include "core/bankstore.h"
#include "core/connection.h"
#include "core/database.h"
#include "core/fontstore.h"
#include "core/helperprocess.h"
#include "core/money.h"
#include "core/schema.h"
#include "core/settings.h"
#include "core/sizestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace JetImport {

namespace {

// A file whose length is not a whole number of these pages is refused as incomplete, both in
// convert before the helper starts and in convertInto.
constexpr qint64 PageSize = 4096;
// How many bytes from the file's start convertInto hands to headerPassword.
constexpr int HeaderSize = 0x98;
// The Jet file's name after the conversion has taken its place.
const QString OriginalSuffix = QStringLiteral(".jet4-original");

// Where install stops on purpose, returning a failure and leaving the folder as a kill at that
// point would; None runs to the end.
CutOff cutOff = CutOff::None;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString describeBank(const ChequeLayout& bank)
{
    return QStringLiteral("bank %1 \"%2\"").arg(bank.code).arg(bank.name);
}

QString describeCheque(const Cheque& c)
{
    return QStringLiteral("cheque %1 of \"%2\" to \"%3\", %4, dated %5")
        .arg(c.number)
        .arg(c.bankName, c.payTo, c.amountPaise ? formatRupees(*c.amountPaise) : QStringLiteral("no amount"),
             c.date.isValid() ? c.date.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("without date"));
}

// counted(1, "bank", "banks") gives "1 bank", and counted(3, "bank", "banks") gives "3 banks".
QString counted(int n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// Writes the rows as the reader hands them over. Banks are few and wait until the first row of
// another table so that they go in in Bank_Code order; every other row goes in at once.
class Writer : public RowSink {
public:
    // The transaction starts with the Writer and spans the schema, every row and the late indexes;
    // begin must succeed before any other call, because it creates the inserter.
    explicit Writer(Database& db) : db_(db), tx_(db) {}

    Status begin()
    {
        if (!tx_.began())
            return Status::failure(db_.lastError());
        // Only the indexes meant to exist before the rows are made here; finish adds the rest once
        // all rows are in.
        if (auto s = Schema::create(db_, Schema::Indexes::BeforeRows); !s)
            return s;
        inserter_.emplace(db_);
        return {};
    }

    Status bank(ChequeLayout&& bank) override
    {
        banks_.push_back(std::move(bank));
        return {};
    }

    Status fonts(ChequeFonts&& fonts) override
    {
        // Waiting banks are written first, as with cheques and sizes; a bank handed over after
        // this forms a batch of its own, sorted only within that batch.
        if (auto s = writeBanks(); !s)
            return s;
        FontStore store(db_);
        // One font row per bank name: when the name already has one, the new row is only noted as
        // not kept.
        auto kept = store.find(fonts.bankName);
        if (!kept)
            return Status::failure(kept.error());
        if (kept.value()) {
            out_.notKept << QStringLiteral("font row of \"%1\": the font row of \"%2\" was kept.")
                                .arg(fonts.bankName, kept.value()->bankName);
            return {};
        }
        if (auto s = store.save(fonts); !s)
            return s;
        ++out_.fonts;
        return {};
    }

    Status cheque(Cheque&& cheque) override
    {
        if (auto s = writeBanks(); !s)
            return s;
        // When the add reports no row added, the stored cheque with the same bank name and number
        // is looked up so the note can name it; finding none is a failure.
        auto added = inserter_->add(cheque);
        if (!added)
            return Status::failure(added.error());
        if (added.value()) {
            ++out_.cheques;
            return {};
        }
        auto kept = ChequeStore(db_).find(cheque.bankName, cheque.number);
        if (!kept || !kept.value())
            return Status::failure(kept ? QStringLiteral("%1 could not be added").arg(describeCheque(cheque)) : kept.error());
        out_.notKept << QStringLiteral("%1: %2 was kept.").arg(describeCheque(cheque), describeCheque(**kept));
        return {};
    }

    Status size(std::optional<double> value) override
    {
        if (auto s = writeBanks(); !s)
            return s;
        // Size rows are appended, never replaced, so each row of the old table is kept as it was
        // read.
        if (auto s = SizeStore(db_).append(value); !s)
            return s;
        ++out_.sizes;
        return {};
    }

    // Rows the reader turned away are only noted, and they are counted among the rows not kept.
    void refused(const QString& why) override { out_.notKept << why; }

    Result<Outcome> finish()
    {
        using R = Result<Outcome>;
        if (auto s = writeBanks(); !s)
            return R::failure(s.error());
        inserter_.reset();
        if (auto s = Schema::createIndexesAfterRows(db_); !s)
            return R::failure(s.error());
        // Nothing is committed before this point; any earlier failure returns without reaching the
        // commit.
        if (auto s = tx_.commit(); !s)
            return R::failure(s.error());
        return out_;
    }

private:
    Status writeBanks()
    {
        if (banks_.empty())
            return {};
        // The stable sort by code keeps the reader's order among equal codes, so the first one
        // read is inserted: codes 5, 2, 5 go in as 2 and the first 5, and the second 5 is noted.
        std::stable_sort(banks_.begin(), banks_.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
        BankStore store(db_);
        for (const ChequeLayout& bank : banks_) {
            auto sameCode = store.findByCode(bank.code);
            if (!sameCode)
                return Status::failure(sameCode.error());
            auto sameName = store.findByName(bank.name);
            if (!sameName)
                return Status::failure(sameName.error());
            // A bank that clashes by code or by name with one already stored, including one
            // inserted earlier in this loop, is noted and skipped; when both clash, the code match
            // is named.
            if (sameCode.value() || sameName.value()) {
                const bool byCode = sameCode.value().has_value();
                out_.notKept << QStringLiteral("%1: %2 has the same %3 and was kept.")
                                    .arg(describeBank(bank), describeBank(byCode ? **sameCode : **sameName),
                                         byCode ? QStringLiteral("code") : QStringLiteral("name"));
                continue;
            }
            if (auto s = store.insert(bank); !s)
                return s;
            ++out_.banks;
        }
        // The batch is cleared only after each bank in it was inserted or noted; a failure returns
        // with the batch still waiting.
        banks_.clear();
        return {};
    }

    Database& db_;
    Transaction tx_;
    std::optional<ChequeStore::Inserter> inserter_;
    std::vector<ChequeLayout> banks_;
    Outcome out_;
};

// The n-th of the names name, name-2, name-3 ...
QString numberedName(const QDir& dir, const QString& name, int n)
{
    // For a name N: n = 1 gives N, 2 gives N-2 and 3 gives N-3; no N-1 is ever made.
    return dir.filePath(n == 1 ? name : QStringLiteral("%1-%2").arg(name).arg(n));
}

// The first of the numbered names that is free.
QString freeName(const QDir& dir, const QString& name)
{
    QString candidate = numberedName(dir, name, 1);
    // Counts up from 2 until a name does not exist, so with N and N-2 already taken the result is
    // N-3.
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = numberedName(dir, name, n);
    return candidate;
}

void removeDatabaseFile(const QString& path)
{
    QFile::remove(path);
    // The rollback journal beside the file, named with -journal, is removed with it.
    QFile::remove(path + QStringLiteral("-journal"));
}

QString noticePath(const QString& converted)
{
    return converted + QStringLiteral(".notice");
}

// The notice saved beside the new file, which is removed once read.
QString takeSavedNotice(const QString& converted)
{
    QFile saved(noticePath(converted));
    // A notice that cannot be opened reads as empty, and the file is removed either way, so a
    // saved notice is shown at most once.
    const QString notice = saved.open(QIODevice::ReadOnly) ? QString::fromUtf8(saved.readAll()) : QString();
    saved.close();
    saved.remove();
    return notice;
}

QString convertingPath(const Connection& connection, const QString& jetPath)
{
    // The new file is built in the Jet file's own folder, so the later rename stays within that
    // folder.
    return QFileInfo(jetPath).dir().filePath(connection.settings().value(Settings::DatabaseFileName)
                                             + QStringLiteral(".converting"));
}

QString noticeText(const Outcome& outcome, const QString& keptAs, const QString& listFile)
{
    QStringList lines;
    lines << QStringLiteral("The old Jet 4.0 database was converted. Kept: %1, %2, %3 and %4.")
                 .arg(counted(outcome.banks, "bank", "banks"), counted(outcome.fonts, "font row", "font rows"),
                      counted(outcome.cheques, "cheque", "cheques"), counted(outcome.sizes, "size row", "size rows"));
    if (!outcome.notKept.isEmpty()) {
        // Only the first NoticeListLimit of the rows not kept are listed; install writes them all
        // to a file when there are more.
        lines << QStringLiteral("Not kept: %1, because our database keeps one row for each bank name, bank code "
                                "and cheque number of a bank (letter case aside) and the first was kept:")
                     .arg(counted(int(outcome.notKept.size()), "row", "rows"));
        for (int i = 0; i < outcome.notKept.size() && i < NoticeListLimit; ++i)
            lines << QStringLiteral("- ") + outcome.notKept[i];
        // install sets listFile only when the count passes NoticeListLimit, so the remainder is
        // positive: NoticeListLimit + 3 rows end in "... and 3 more".
        if (!listFile.isEmpty())
            lines << QStringLiteral("... and %1 more. The full list is in \"%2\".")
                         .arg(outcome.notKept.size() - NoticeListLimit)
                         .arg(shown(listFile));
    }
    lines << QStringLiteral("The old database file is kept as \"%1\".").arg(shown(keptAs));
    return lines.join(QLatin1Char('\n'));
}

// Gives the Jet file its second name: a hard link, so that the file stays whole under its own
// name until the converted file replaces it; a copy where the file system has no links.
QString keepOriginal(const QString& jetPath, const QString& keptAs)
{
    // An empty result is success; any text is the reason the second name could not be made.
    if (::link(QFile::encodeName(jetPath).constData(), QFile::encodeName(keptAs).constData()) == 0)
        return {};
    const int linkError = errno;
    // Only the errors for a file system without links, a different device, or too many links fall
    // back to a copy; any other error, such as a name already taken, is reported.
    if (linkError != EPERM && linkError != EXDEV && linkError != EOPNOTSUPP && linkError != EMLINK)
        return QString::fromLocal8Bit(std::strerror(linkError));
    const Status copied = Backup::copyReplacing(jetPath, keptAs);
    return copied ? QString() : copied.error();
}

// A login after a kill between keeping the Jet file and the swap finds the Jet file under both
// names and the finished conversion beside it: the swap is completed. Nothing when that is not
// the state of the folder.
std::optional<Result<QString>> completeCutOffSwap(Connection& connection, const QString& jetPath)
{
    const QString converted = convertingPath(connection, jetPath);
    if (!QFileInfo::exists(converted))
        return std::nullopt;
    const QFileInfo jet(jetPath);
    QString keptAs;
    // install picks its name from this same series. The search stops at the first name that does
    // not exist and keeps the last one that is the Jet file itself: with N and N-2 present and N-2
    // linked, keptAs is N-2.
    for (int n = 1;; ++n) {
        const QString name = numberedName(jet.dir(), jet.fileName() + OriginalSuffix, n);
        if (!QFileInfo::exists(name))
            break;
        if (Backup::isSameFile(name, jetPath))
            keptAs = name;
    }
    // Without a second name that is the Jet file, nullopt lets convert start over, and convert
    // first removes the leftover new file.
    if (keptAs.isEmpty())
        return std::nullopt;
    if (!connection.verifyOutsideFile(converted, Connection::Check::Whole)) {
        // Not finished after all: the conversion runs again from the start.
        QFile::remove(keptAs);
        QFile::remove(noticePath(converted));
        return std::nullopt;
    }
    // rename puts the new file over the Jet path in one step, and the old contents stay reachable
    // under keptAs.
    if (std::rename(QFile::encodeName(converted).constData(), QFile::encodeName(jetPath).constData()) != 0)
        return Result<QString>::failure(QStringLiteral("The converted database \"%1\" could not take the name \"%2\": %3.")
                                            .arg(shown(converted), shown(jetPath), QString::fromLocal8Bit(std::strerror(errno))));
    (void)Backup::syncFolder(jet.absolutePath());
    QString notice = takeSavedNotice(converted);
    if (notice.isEmpty())
        notice = QStringLiteral("The old Jet 4.0 database was converted. The old database file is kept as \"%1\".").arg(shown(keptAs));
    return Result<QString>(QStringLiteral("The conversion of the old database was cut off at its end and has now been "
                                          "completed.\n")
                           + notice);
}

// The summary of a conversion whose program ended right after the swap, before it could show
// it: shown once, at the next login that opens the database. A notice whose conversion never
// took the database's place (its new file is still there) does not belong to this database.
QString takeNoticeLeftBehind(const Connection& connection, const QString& databasePath)
{
    const QString converted = convertingPath(connection, databasePath);
    // A converting file that is gone means its rename over the database happened; the notice is
    // taken, and so removed, in both cases.
    const bool swapped = !QFileInfo::exists(converted);
    const QString notice = takeSavedNotice(converted);
    if (!swapped || notice.isEmpty())
        return {};
    return QStringLiteral("The program ended right after it had converted the old database, before it could say "
                          "what was kept:\n")
           + notice;
}

// Held on the Jet file while this program converts it, and let go when the program ends, also
// by a kill: a second program's login is refused in words instead of writing the same new file
// alongside.
class ConversionLock {
public:
    explicit ConversionLock(const QString& jetPath)
        : fd_(::open(QFile::encodeName(jetPath).constData(), O_RDONLY | O_CLOEXEC))
    {
        // Busy only when another holder has the lock; a file that cannot be opened, or any other
        // flock error, counts as free, and the conversion goes on.
        busy_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    }
    ~ConversionLock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ConversionLock(const ConversionLock&) = delete;
    ConversionLock& operator=(const ConversionLock&) = delete;
    bool busy() const { return busy_; }

private:
    int fd_;
    bool busy_ = false;
};

Result<QString> convert(Connection& connection, const QString& jetPath)
{
    using R = Result<QString>;
    const QString shownJet = shown(jetPath);
    auto failed = [&](const QString& why) {
        return R::failure(QStringLiteral("The database file \"%1\" is an old Jet 4.0 database that could not be "
                                         "converted: %2 The file was left as it was.")
                              .arg(shownJet, why));
    };
    if (QFileInfo(jetPath).size() % PageSize != 0)
        return failed(QStringLiteral("the file is incomplete."));

    const QString converted = convertingPath(connection, jetPath);
    removeDatabaseFile(converted);  // left by a conversion that was cut off
    // Its saved notice is removed too, so no stale notice is shown after this conversion.
    QFile::remove(noticePath(converted));
    // The conversion runs in a separate helper program given the Jet file and the path to build;
    // its exit code and output decide what follows.
    auto reply = connection.runHelper({QStringLiteral("--convert-jet"), jetPath, converted}, HelperProcess::ConvertMs);
    // Every result except a clean exit removes the partial new file before the message is chosen.
    if (!reply || reply->exitCode != HelperProcess::Done)
        removeDatabaseFile(converted);
    if (!reply)
        return failed(QStringLiteral("it could not be read: %1.").arg(reply.error()));
    // A wrong-password exit gets its own message, without the helper's text.
    if (reply->exitCode == HelperProcess::WrongPassword)
        return R::failure(QStringLiteral("The database file \"%1\" is an old Jet 4.0 database that could not be opened: "
                                         "the database password is wrong (the old database's password does not "
                                         "match the configured database password). The file was left as it was.")
                              .arg(shownJet));
    if (reply->exitCode != HelperProcess::Done)
        return failed(QString::fromUtf8(reply->output).trimmed());
    // Even after a clean exit, the report must decode or the new file is dropped.
    const auto outcome = decode(reply->output);
    if (!outcome) {
        removeDatabaseFile(converted);
        return failed(QStringLiteral("the helper program's report could not be read."));
    }
    // install carries out the read-back check, the keeping of the old file and the swap; its error
    // text goes into the same message.
    auto done = install(connection, jetPath, converted, *outcome);
    if (!done)
        return failed(done.error());
    return done->notice;
}

} // namespace

// Feeds rows already in memory through the same Writer, in this order: refusals, banks, fonts,
// cheques, sizes.
Result<Outcome> write(Database& db, const Rows& rows)
{
    Writer writer(db);
    if (auto s = writer.begin(); !s)
        return Result<Outcome>::failure(s.error());
    for (const QString& why : rows.refused)
        writer.refused(why);
    auto feed = [&]() -> Status {
        // Each row is copied out of the const Rows so that it can be moved into the writer.
        for (ChequeLayout bank : rows.banks) {
            if (auto s = writer.bank(std::move(bank)); !s)
                return s;
        }
        for (ChequeFonts fonts : rows.fonts) {
            if (auto s = writer.fonts(std::move(fonts)); !s)
                return s;
        }
        for (Cheque cheque : rows.cheques) {
            if (auto s = writer.cheque(std::move(cheque)); !s)
                return s;
        }
        for (const auto& size : rows.sizes) {
            if (auto s = writer.size(size); !s)
                return s;
        }
        return {};
    };
    if (auto s = feed(); !s)
        return Result<Outcome>::failure(s.error());
    return writer.finish();
}

Result<Outcome> convertInto(const QString& jetPath, const QString& outPath, const QByteArray& key, bool* wrongPassword)
{
    using R = Result<Outcome>;
    // When given, wrongPassword ends up true only when the header's password differs from the key.
    if (wrongPassword)
        *wrongPassword = false;
    QFile file(jetPath);
    if (!file.open(QIODevice::ReadOnly))
        return R::failure(QStringLiteral("it cannot be read (%1).").arg(file.errorString()));
    const QByteArray header = file.read(HeaderSize);
    const qint64 size = file.size();
    file.close();
    // The password is read from the first HeaderSize bytes and compared with the key as UTF-8 text
    // before any new file is made.
    auto password = headerPassword(header);
    if (!password)
        return R::failure(password.error());
    if (password.value() != QString::fromUtf8(key)) {
        if (wrongPassword)
            *wrongPassword = true;
        return R::failure(QStringLiteral("the database password is wrong."));
    }
    // The length is checked only once the password matches, so a wrong key is reported first.
    if (size % PageSize != 0)
        return R::failure(QStringLiteral("the file is incomplete."));

    // From here on, every failure removes whatever was written at outPath.
    auto fail = [&](const QString& why) {
        removeDatabaseFile(outPath);
        return R::failure(why);
    };
    auto created = Database::create(outPath, key);
    if (!created)
        return fail(QStringLiteral("the new database \"%1\" could not be created: %2.").arg(shown(outPath), created.error()));
    // Set by finish inside the block; every earlier exit goes through fail.
    Result<Outcome> written = R::failure(QString());
    {
        Database& db = *created.value();
        Writer writer(db);
        if (auto s = writer.begin(); !s)
            return fail(QStringLiteral("the new database could not be written: %1.").arg(s.error()));
        // read passes each row of the Jet file to the writer's RowSink calls.
        if (auto s = read(jetPath, writer); !s)
            return fail(s.error());
        written = writer.finish();
    }
    created.value().reset();
    if (!written)
        return fail(QStringLiteral("the new database could not be written: %1.").arg(written.error()));
    return written;
}

QByteArray encode(const Outcome& outcome)
{
    // The counts and notes go out as one compact JSON object whose keys decode reads back.
    QJsonObject o;
    o[QStringLiteral("banks")] = outcome.banks;
    o[QStringLiteral("fonts")] = outcome.fonts;
    o[QStringLiteral("cheques")] = outcome.cheques;
    o[QStringLiteral("sizes")] = outcome.sizes;
    o[QStringLiteral("notKept")] = QJsonArray::fromStringList(outcome.notKept);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<Outcome> decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    Outcome outcome;
    // toInt(-1) turns a missing or non-number count into -1, which the check below refuses: a
    // report without "fonts" decodes to nothing.
    outcome.banks = o.value(QStringLiteral("banks")).toInt(-1);
    outcome.fonts = o.value(QStringLiteral("fonts")).toInt(-1);
    outcome.cheques = o.value(QStringLiteral("cheques")).toInt(-1);
    outcome.sizes = o.value(QStringLiteral("sizes")).toInt(-1);
    // A note that is not a string becomes an empty line.
    for (const QJsonValue& line : o.value(QStringLiteral("notKept")).toArray())
        outcome.notKept << line.toString();
    if (outcome.banks < 0 || outcome.fonts < 0 || outcome.cheques < 0 || outcome.sizes < 0)
        return std::nullopt;
    return outcome;
}

Result<Conversion> install(Connection& connection, const QString& jetPath, const QString& converted, const Outcome& outcome)
{
    using R = Result<Conversion>;
    const QFileInfo jet(jetPath);
    const QDir dir = jet.dir();
    const QString fileName = connection.settings().value(Settings::DatabaseFileName);
    Conversion done;
    auto fail = [&](const QString& why) {
        removeDatabaseFile(converted);
        QFile::remove(noticePath(converted));
        if (!done.notKeptList.isEmpty())
            QFile::remove(done.notKeptList);
        return R::failure(why);
    };

    // The new file is read back first; failures from here on remove it, its notice and any list
    // already written.
    if (auto s = connection.checkOwnFile(converted); !s)
        return fail(QStringLiteral("the new database could not be read back: %1").arg(s.error()));

    // When there are more notes than NoticeListLimit, they go to a list file with a free name
    // beside the database; QSaveFile writes it whole or not at all, and a failed open shows up at
    // commit.
    if (outcome.notKept.size() > NoticeListLimit) {
        done.notKeptList = freeName(dir, fileName + QStringLiteral(".jet4-not-kept.txt"));
        QSaveFile list(done.notKeptList);
        if (list.open(QIODevice::WriteOnly | QIODevice::Text)) {
            list.write("Rows of the old Jet 4.0 database that were not kept:\n");
            list.write((outcome.notKept.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        }
        if (!list.commit()) {
            const QString why = list.errorString();
            done.notKeptList.clear();
            return fail(QStringLiteral("the list of rows not kept could not be written: %1.").arg(why));
        }
    }

    // The Jet file's second name comes from the same name series that completeCutOffSwap searches.
    done.originalKeptAs = freeName(dir, jet.fileName() + OriginalSuffix);
    done.notice = noticeText(outcome, done.originalKeptAs, done.notKeptList);
    {
        // Kept for a login that completes the swap after a kill.
        QSaveFile saved(noticePath(converted));
        // A failure to save the notice is ignored; only a login that follows a kill would need it.
        if (saved.open(QIODevice::WriteOnly))
            saved.write(done.notice.toUtf8());
        (void)saved.commit();
    }
    if (const QString why = keepOriginal(jetPath, done.originalKeptAs); !why.isEmpty())
        return fail(QStringLiteral("the old file could not be kept as \"%1\": %2.").arg(shown(done.originalKeptAs), why));
    // A failed folder sync removes the second name and undoes the conversion before any swap.
    if (auto s = Backup::syncFolder(dir.absolutePath()); !s) {
        QFile::remove(done.originalKeptAs);
        return fail(s.error());
    }
    // Stops as a kill here would: the Jet file under both names and the new file stay, the state
    // that completeCutOffSwap finishes.
    if (cutOff == CutOff::BeforeSwap)
        return R::failure(QStringLiteral("cut off before the swap"));
    // rename replaces the Jet path with the new file in one step, and the old contents stay under
    // originalKeptAs.
    if (std::rename(QFile::encodeName(converted).constData(), QFile::encodeName(jetPath).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(done.originalKeptAs);
        return fail(QStringLiteral("the new database could not take the name \"%1\": %2.").arg(jet.fileName(), why));
    }
    (void)Backup::syncFolder(dir.absolutePath());
    // Stops as a kill here would, leaving the saved notice for takeNoticeLeftBehind.
    if (cutOff == CutOff::AfterSwap)
        return R::failure(QStringLiteral("cut off after the swap"));
    // Once the swap is done, the saved notice is no longer needed, since done.notice is returned.
    QFile::remove(noticePath(converted));
    return done;
}

Result<QString> openConverting(Connection& connection)
{
    using R = Result<QString>;
    const QString path = connection.filePath();
    std::optional<QString> notice;
    if (isJet4File(path)) {
        // The connection is closed before the file at its path is locked, converted or replaced;
        // openVerified below opens that path again.
        connection.close();
        const ConversionLock lock(path);
        if (lock.busy())
            return R::failure(QStringLiteral("The database file \"%1\" is an old Jet 4.0 database that another Cheque "
                                             "program, still running, is converting now. Wait until it has finished, "
                                             "then log in again.")
                                  .arg(shown(path)));
        // That other program may have converted it between the look and the lock.
        if (isJet4File(path)) {
            // A cut-off swap is finished first, and a full conversion runs only when there is
            // none.
            auto converted = completeCutOffSwap(connection, path);
            if (!converted)
                converted = convert(connection, path);
            if (!*converted)
                return R::failure(converted->error());
            notice = converted->value();
        }
    }
    if (Status opened = connection.openVerified(); !opened)
        return R::failure(opened.error());
    // A notice from this login's conversion comes first; otherwise one left by an earlier program
    // is taken.
    return notice ? *notice : takeNoticeLeftBehind(connection, path);
}

void setCutOff(CutOff where)
{
    cutOff = where;
}

} // namespace JetImport
