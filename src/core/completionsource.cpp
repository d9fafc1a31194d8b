#include "completionsource.h"

#include "connection.h"

std::optional<QString> GroupList::firstStartingWith(const QString& prefix)
{
    if (!connection_.isOpen())
        return std::nullopt;
    auto match = ChequeStore(connection_.db()).firstStartingWith(column_, prefix);
    // A failed look-up completes nothing: the box keeps what the user typed.
    return match ? match.value() : std::nullopt;
}
