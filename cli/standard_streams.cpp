#include "cli/standard_streams.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tarvex::cli {
namespace {

// Whether fd was closed; if so, /dev/null now holds it. open() takes the
// lowest free descriptor, so checking 0, 1, 2 in turn fills each in place.
bool TakeOverIfClosed(int fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
    const int opened = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (opened >= 0 && opened != fd) ::close(opened);
    return true;
}

// Which descriptors were closed, found before anything else could open a file.
struct ClosedAtStart {
    bool input;
    bool output;
    ClosedAtStart() {
        input = TakeOverIfClosed(STDIN_FILENO);
        output = TakeOverIfClosed(STDOUT_FILENO);
        TakeOverIfClosed(STDERR_FILENO);
    }
};

void Report(const char* what, int error) {
    std::fprintf(stderr, "tarvex-convert: cannot %s: %s\n", what, std::strerror(error));
}

}  // namespace

StandardStreams::StandardStreams() : m_input(STDIN_FILENO), m_output(STDOUT_FILENO) {
    // A reader that went away must not end the program silently with
    // SIGPIPE: the write then fails with EPIPE and is reported as every
    // failed write is, with status 3.
    ::signal(SIGPIPE, SIG_IGN);
    const ClosedAtStart closed;
    if (closed.input) m_input.FailReadsWith(EBADF);
    if (closed.output) m_output.FailWritesWith(EBADF);
}

bool StandardStreams::Finish() {
    const bool written = m_output.Finish();
    if (!written) Report("write the output", m_output.Error());
    if (m_input.Error() != 0) Report("read the input", m_input.Error());
    return written && m_input.Error() == 0;
}

}  // namespace tarvex::cli
