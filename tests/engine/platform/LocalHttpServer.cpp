/*
 * Serves canned HTTP answers over loopback sockets from one background thread. The constructor
 * opens the listener and a wake-up pipe before it starts Serve, which waits on both and passes
 * each accepted connection to Respond. Connections are handled one after another, so a slow client
 * delays the next. The destructor writes to the pipe, joins the thread and then closes the
 * descriptors.
 */
#include "tests/engine/platform/LocalHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::test {

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

void SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; otherwise SIGPIPE could end the test process.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;  // the client went away
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::map<std::string, Answer> routes)
    : routes_(std::move(routes)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname reports below, so parallel runs
    // do not collide.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot start the test HTTP server");
    port_ = ntohs(address.sin_port);
    // Started last, since Serve uses the listener and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    (void)!write(wake_[1], "x", 1);
    // Joined before anything is closed, because the thread still uses the descriptors and silent_.
    // If Respond is waiting for a client, this waits for it too.
    thread_.join();
    for (int fd : silent_)
        close(fd);
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
            continue;
        // Checked before the listener, so shutdown wins over a connection that arrives at the same
        // moment.
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            Respond(connection);
    }
}

void LocalHttpServer::Respond(int connection) {
    // The request line and headers; the client sends them at once, so a short wait will do.
    std::string request;
    char buffer[4096];
    // A request may arrive in pieces, so reading goes on until the blank line that ends the
    // headers, or until 2 seconds pass without data.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd fd{connection, POLLIN, 0};
        if (poll(&fd, 1, 2000) <= 0)
            break;
        ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // Without a space, find gives npos and adding 1 wraps to 0, which the check below takes as "no
    // path". For "GET /a HTTP/1.1", start is 4 and end is 6, giving "/a".
    const size_t start = request.find(' ') + 1;
    const size_t end = request.find(' ', start);
    const std::string path =
        start > 0 && end != std::string::npos ? request.substr(start, end - start) : std::string();

    // The whole target is matched, so a query string has to be part of the route's key.
    auto it = routes_.find(path);
    const Answer answer = it != routes_.end() ? it->second : Answer{404, "no such path", "", false};
    if (answer.silent) {
        // Kept open, because closing it would show the client an ended connection instead of a
        // server that stays quiet. The destructor closes it.
        silent_.push_back(connection);
        return;
    }
    std::string response =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
        "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n";
    if (!answer.location.empty())
        response += "Location: " + answer.location + "\r\n";
    response += "\r\n" + answer.body;
    SendAll(connection, response);
    close(connection);
}

}  // namespace engine::test
