// Build tool: writes an empty cheque database keyed with the shipped database password.
#include "core/database.h"
#include "core/schema.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // --if-missing may stand anywhere among the arguments; removeAll takes out every copy, so only
    // the path is left to count.
    const bool ifMissing = args.removeAll(QStringLiteral("--if-missing")) > 0;
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: telquor-makedb [--if-missing] FILE\n";
        return 2;
    }
    const QString path = args.first();
    // An existing file is never replaced: with --if-missing that counts as success (exit 0),
    // otherwise it is exit 1.
    if (QFileInfo::exists(path)) {
        if (ifMissing)
            return 0;
        err << "telquor-makedb: " << path << " exists; not overwritten\n";
        return 1;
    }
    // The database is built at FILE.new and renamed into place only after the schema is written,
    // so FILE never appears half made; a .new left from an earlier run is removed first.
    const QString tmp = path + QStringLiteral(".new");
    QFile::remove(tmp);
    {
        auto db = Database::create(tmp, Settings::shippedValue(Settings::DatabasePassword).toUtf8());
        if (!db) {
            err << "telquor-makedb: " << db.error() << '\n';
            return 1;
        }
        if (auto s = Schema::create(*db.value()); !s) {
            err << "telquor-makedb: " << s.error() << '\n';
            return 1;
        }
    }
    if (!QFile::rename(tmp, path)) {
        QFile::remove(tmp);
        err << "telquor-makedb: cannot write " << path << '\n';
        return 1;
    }
    return 0;
}
