// A sound server that takes the connection and then never answers: a socket
// that listens and never accepts. PULSE_SERVER=address() sends the sound
// system there.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace duo::testing {

class HungSoundServer {
public:
    HungSoundServer() {
        path_ = folder_.filePath(QStringLiteral("native"));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = path_.toLocal8Bit();
        if (fd_ < 0 || std::size_t(name.size()) >= sizeof address.sun_path) return;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 8) == 0;
    }
    ~HungSoundServer() { close(); }
    bool listening() const { return listening_; }
    QString address() const { return QStringLiteral("unix:") + path_; }
    // Someone has connected and waits for an answer.
    bool called() const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }
    // The waiting client learns that the server is gone.
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    QTemporaryDir folder_;
    QString path_;
    int fd_ = -1;
    bool listening_ = false;
};

}  // namespace duo::testing
