#pragma once

// State of the TCP transport's connection (main thread).
enum TcpState : int { TCP_CLOSED = 0, TCP_CONNECTING = 1, TCP_CONNECTED = 2 };

TcpState link_tcp_state();
