/*
 * Opens a TCP socket on a free loopback port and hands over its descriptor and port; the caller
 * owns the descriptor and has to close it.
 */
#include "tests/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

LoopbackListener listenOnLoopback()
{
    LoopbackListener listener;
    listener.socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof where;
    // Bound with port 0, the socket gets a free port, which getsockname writes back into `where`.
    if (bind(listener.socket, reinterpret_cast<sockaddr *>(&where), size) != 0 || listen(listener.socket, 64) != 0
        || getsockname(listener.socket, reinterpret_cast<sockaddr *>(&where), &size) != 0) {
        close(listener.socket);
        return {};
    }
    listener.port = ntohs(where.sin_port);
    return listener;
}
