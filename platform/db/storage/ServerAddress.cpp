/*
 * Keeps one process-wide resolver from folders to servers, and asks an open database's own engine
 * for the server it uses.
 */
#include "platform/db/storage/ServerAddress.h"

#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/Statement.h"

namespace db {

namespace {

ServerResolver &resolver()
{
    static ServerResolver installed;
    return installed;
}

} // namespace

void setServerResolver(ServerResolver resolver)
{
    db::resolver() = std::move(resolver);
}

std::optional<ServerAddress> serverFor(const QString &folder)
{
    // Calling an empty std::function throws, so it is tested first: without a resolver no folder
    // has a server.
    return resolver() ? resolver()(folder) : std::nullopt;
}

std::optional<ServerAddress> serverOf(Database &database)
{
    // The cast gives null for any other engine, which becomes no address.
    const auto *server = dynamic_cast<const PostgresConnection *>(&Statement::engine(database));
    return server ? std::optional<ServerAddress>(server->address()) : std::nullopt;
}

bool reachServer(const ServerAddress &address, Error *error)
{
    return PostgresConnection::open(address, error) != nullptr;
}

} // namespace db
