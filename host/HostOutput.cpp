#include "host/HostOutput.h"

#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace tazzle {

namespace {

// The whole text, across short writes and interruptions; a closed or full output drops the rest
// (as a stream in a failed state would).
void writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= static_cast<size_t>(w);
    }
}

}  // namespace

void HostOutput::write(std::string_view text) const {
    if (m_stream) {
        m_stream->write(text.data(), static_cast<std::streamsize>(text.size()));
        return;
    }
    writeAll(m_fd, text.data(), text.size());
}

void HostOutput::line(std::string_view text) const {
    if (m_stream) {
        m_stream->write(text.data(), static_cast<std::streamsize>(text.size()));
        m_stream->put('\n');
        m_stream->flush();
        return;
    }
    // One write for the line and its newline, as the stream's flush made.
    if (text.size() < 1024) {
        char buf[1024];
        text.copy(buf, text.size());
        buf[text.size()] = '\n';
        writeAll(m_fd, buf, text.size() + 1);
        return;
    }
    std::string whole(text);
    whole.push_back('\n');
    writeAll(m_fd, whole.data(), whole.size());
}

}  // namespace tazzle
