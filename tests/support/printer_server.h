#pragma once
// A printer server for the real printing path, named by CUPS_SERVER while it lives:
// one that takes connections and never answers them, or none at all (a closed port).
// The printer look-up starts afresh with it and is stopped when it goes.
#include <QByteArray>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/forms/print.h"

namespace printer_server {

enum Kind { NeverAnswers, Absent };

class Server {
public:
    explicit Server(Kind kind) : previous_(qgetenv("CUPS_SERVER")) {
        socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
        EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&at), &size), 0);
        // Connections are taken by the system and never read; a port never listened on refuses them
        if (kind == NeverAnswers) {
            EXPECT_EQ(::listen(socket_, 16), 0);
        }
        qputenv("CUPS_SERVER", "127.0.0.1:" + QByteArray::number(ntohs(at.sin_port)));
        rt::StopPrinterLookUp();
    }
    ~Server() {
        rt::StopPrinterLookUp();
        if (previous_.isNull()) qunsetenv("CUPS_SERVER");
        else qputenv("CUPS_SERVER", previous_);
        ::close(socket_);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

private:
    QByteArray previous_;
    int socket_ = -1;
};

}  // namespace printer_server
