#include "cli/line_reader.h"
#include "core/text_bytes.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvex::cli {
namespace {

std::string_view WithoutTrailingCarriageReturns(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

LineReader::LineReader(int fd) : m_fd(fd) { m_buffer.reserve(2 * kBlockSize); }

bool LineReader::Fill() {
    if (m_error != 0 || m_atEnd) return false;
    if (m_closedError != 0) {
        m_error = m_closedError;
        return false;
    }
    // Keep the unfinished line, drop what was handed out.
    m_buffer.erase(0, m_start);
    m_start = 0;
    const std::size_t old = m_buffer.size();
    m_buffer.resize(old + kBlockSize);
    for (;;) {
        const ssize_t got = ::read(m_fd, m_buffer.data() + old, kBlockSize);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            m_error = errno;
            m_buffer.resize(old);
            return false;
        }
        m_buffer.resize(old + static_cast<std::size_t>(got));
        if (got == 0) m_atEnd = true;
        return got > 0;
    }
}

void LineReader::SkipRestOfLine() {
    m_skipping = false;
    for (;;) {
        const void* found = std::memchr(m_buffer.data() + m_start, '\n', m_buffer.size() - m_start);
        if (found != nullptr) {
            m_start =
                static_cast<std::size_t>(static_cast<const char*>(found) - m_buffer.data()) + 1;
            return;
        }
        m_start = m_buffer.size();
        if (!Fill()) return;
    }
}

bool LineReader::Next(std::string_view& line) {
    m_cut = false;
    if (m_skipping) SkipRestOfLine();
    std::size_t searchFrom = m_start;
    for (;;) {
        const void* found =
            std::memchr(m_buffer.data() + searchFrom, '\n', m_buffer.size() - searchFrom);
        if (found != nullptr) {
            const std::size_t end =
                static_cast<std::size_t>(static_cast<const char*>(found) - m_buffer.data());
            line = std::string_view(m_buffer.data() + m_start, end - m_start);
            m_start = end + 1;
            break;
        }
        const std::size_t scanned = m_buffer.size() - m_start;
        if (scanned > kMaxLineBytes) {
            line = std::string_view(m_buffer.data() + m_start, kMaxLineBytes);
            m_start = m_buffer.size();
            m_cut = true;
            m_skipping = true;
            break;
        }
        if (!Fill()) {
            // A read error ends the input; what came before it was handed out.
            if (m_error != 0 || m_start == m_buffer.size()) return false;
            line = std::string_view(m_buffer.data() + m_start, m_buffer.size() - m_start);
            m_start = m_buffer.size();
            break;
        }
        searchFrom = m_start + scanned;
    }
    if (m_firstLine) {
        m_firstLine = false;
        if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
            line.remove_prefix(kByteOrderMark.size());
        }
    }
    line = WithoutTrailingCarriageReturns(line);
    return true;
}

}  // namespace tarvex::cli
