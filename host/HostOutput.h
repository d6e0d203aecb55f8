// Where the host's text goes: a file descriptor (the program's stdout and stderr, written straight
// through with no stream library behind them) or a std::ostream (tests read a string stream).
// A small value: copies write to the same place. Each piece is written whole when it is given, so
// the output of a run that is cut short is complete up to its last line.
#pragma once
#include <iosfwd>
#include <string_view>

namespace tazzle {

class HostOutput {
public:
    HostOutput(std::ostream& stream) : m_stream(&stream) {}   // NOLINT: converts on purpose
    static HostOutput fd(int fd) { return HostOutput(fd); }

    void write(std::string_view text) const;
    // One line: the text, a newline, and (on a stream) a flush.
    void line(std::string_view text) const;
    const HostOutput& operator<<(std::string_view text) const {
        write(text);
        return *this;
    }

private:
    explicit HostOutput(int fd) : m_fd(fd) {}
    std::ostream* m_stream = nullptr;
    int m_fd = -1;
};

}  // namespace tazzle
