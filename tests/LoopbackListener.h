#pragma once

// A socket that listens on this machine's loopback address (127.0.0.1), on a port the system
// chose: a stand-in for a server that a test plays itself.
struct LoopbackListener {
    int socket = -1;
    int port = 0;
};

// A new listener; its socket is -1 when none could be made.
LoopbackListener listenOnLoopback();
