#include "cli/csv_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "cli/csv_jobs.h"
#include "cli/exit_status.h"
#include "cli/input_digest.h"
#include "cli/working_file.h"
#include "cli/working_header.h"
#include "core/text_escape.h"

namespace tarvex::cli {
namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

class StandardOutput : public CsvOutput {
  public:
    StandardOutput(CheckedOutput& out, CheckedOutput* working) : m_out(out), m_working(working) {}
    void Original(std::string_view bytes) override { m_out.Write(bytes); }
    void Added(std::string_view field) override { m_out.Write(field); }
    void BadRow(const std::string& message) override {
        std::fprintf(stderr, "tarvex-convert: %s\n", message.c_str());
    }
    void Appended(std::string_view bytes) override { m_out.Write(bytes); }
    void Working(std::string_view line) override {
        if (m_working == nullptr) return;
        std::string& buffer = m_working->Buffer();
        buffer.append(line);
        buffer += '\n';
        m_working->Written();
    }
    void WorkingAt(long record, long line, std::string_view rest) override {
        BeginWorkingAt(record, line).append(rest);
        EndWorkingAt();
    }
    // Straight into the working file's buffer: the line is written once.
    std::string& BeginWorkingAt(long record, long line) override {
        if (m_working == nullptr) {
            m_discarded.clear();
            return m_discarded;
        }
        std::string& buffer = m_working->Buffer();
        for (const long number : {record, line}) {
            char digits[24];
            buffer.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
            buffer += '\t';
        }
        return buffer;
    }
    void EndWorkingAt() override {
        if (m_working == nullptr) return;
        m_working->Buffer() += '\n';
        m_working->Written();
    }

  private:
    CheckedOutput& m_out;
    CheckedOutput* m_working;
    std::string m_discarded;  // a line without a working file to go to
};

// The input's descriptor, closed at the end when it was opened here.
class Input {
  public:
    explicit Input(const std::string& path)
        : m_fd(path.empty() ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC)),
          m_owned(!path.empty()) {
        if (m_fd < 0) m_error = errno;
    }
    ~Input() {
        if (m_owned && m_fd >= 0) ::close(m_fd);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The bytes read, 0 at the end, -1 on an error (then Error() tells it).
    ssize_t Read(char* buffer, std::size_t size) {
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, size);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) m_error = errno;
            return got;
        }
    }
    int Error() const { return m_error; }
    int Descriptor() const { return m_fd; }
    // The size of a regular file; none for a pipe, a terminal or a device.
    std::optional<std::uint64_t> RegularFileSize() const {
        struct stat status {};
        if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
        return static_cast<std::uint64_t>(status.st_size);
    }

  private:
    int m_fd;
    bool m_owned;
    int m_error = 0;
};

// --check: the report on standard output instead of the file, the summary
// on standard error.
int RunCsvCheck(const CsvRequest& request, Input& input, const std::string& name,
                StandardStreams& io) {
    CsvCheck check(request.options, request.checks, io.Output());
    std::vector<char> block(kBlockSize);
    for (;;) {
        const ssize_t got = input.Read(block.data(), block.size());
        if (got < 0) {
            std::fprintf(stderr, "tarvex-convert: cannot read %s: %s\n", name.c_str(),
                         std::strerror(input.Error()));
            return kExitInputOutput;
        }
        if (got == 0) {
            check.Finish();
            break;
        }
        if (!check.Feed(std::string_view(block.data(), static_cast<std::size_t>(got))) ||
            io.Output().Error() != 0) {
            break;
        }
    }
    if (check.MissingColumn()) {
        std::fprintf(stderr, "tarvex-convert: %s\n", check.MissingColumn()->c_str());
        return kExitUsage;
    }
    for (const std::string& line : check.SummaryLines()) {
        std::fprintf(stderr, "tarvex-convert: %s\n", line.c_str());
    }
    return check.WrongClaims() > 0 ? kExitBadInput : kExitDone;
}

// The working's file, begun, and the digest of the input for its header.
struct WorkingRun {
    std::optional<WorkingFile> file;
    std::optional<InputDigest> digest;
    std::size_t digestAt = 0;  // where the header leaves room for the digest
    std::string name;
};

// Checked against the input and standard output before anything is opened
// for writing; it replaces an earlier working only at the end. An exit
// status when it cannot be begun.
std::optional<int> BeginWorking(const CsvRequest& request, const Input& input,
                                WorkingRun& working) {
    working.name = "'" + EscapeControls(request.workingPath) + "'";
    working.file.emplace(request.workingPath, input.Descriptor());
    WorkingFile& file = *working.file;
    if (!file.Refusal().empty()) {
        std::fprintf(stderr, "tarvex-convert: %s\n", file.Refusal().c_str());
        return kExitUsage;
    }
    if (file.Error() != 0) {
        std::fprintf(stderr, "tarvex-convert: cannot write %s: %s\n", working.name.c_str(),
                     std::strerror(file.Error()));
        return kExitInputOutput;
    }
    const WorkingHeaderBlock header = WorkingHeader(request, WorkingDate(), !file.Rewritable());
    working.digestAt = header.digestAt;
    working.digest.emplace();
    file.Output()->Write(header.text);
    file.Output()->Write(kWorkingHeader);
    file.Output()->Write("\n");
    return std::nullopt;
}

// The input read through the conversion, on several cores for a large file
// unless told (cli/csv_jobs.h); false when reading failed.
bool ReadThrough(const CsvRequest& request, Input& input, CsvConversion& conversion,
                 CsvOutput& output, std::optional<InputDigest>& digest, StandardStreams& io) {
    std::vector<char> block(kBlockSize);
    bool reading = true;
    const std::optional<std::uint64_t> fileSize = input.RegularFileSize();
    const int jobs = request.jobs > 0 ? request.jobs : fileSize ? DefaultJobs(*fileSize) : 1;
    if (jobs > 1) {
        CsvJobsInput jobsInput;
        jobsInput.read = [&input](char* buffer, std::size_t size) -> long {
            return input.Read(buffer, size);
        };
        if (digest) jobsInput.sawBytes = [&digest](std::string_view bytes) { digest->Add(bytes); };
        jobsInput.writeFailed = [&io] { return io.Output().Error() != 0; };
        reading = ConvertInJobs(conversion, output, jobsInput, jobs,
                                JobsPartSize(fileSize.value_or(UINT64_MAX), jobs));
    }
    for (; jobs == 1;) {
        const ssize_t got = input.Read(block.data(), block.size());
        if (got < 0) {
            reading = false;
            break;
        }
        if (got == 0) {
            conversion.Finish();
            break;
        }
        const std::string_view piece(block.data(), static_cast<std::size_t>(got));
        if (digest) digest->Add(piece);
        // A failed write ends the run: nothing more can reach the reader.
        if (!conversion.Feed(piece) || io.Output().Error() != 0) break;
    }
    // Stopped by --strict: the working's digest is still the whole input's.
    if (digest && reading && conversion.Stopped() && !conversion.MissingColumn() &&
        io.Output().Error() == 0) {
        ssize_t got = 0;
        while ((got = input.Read(block.data(), block.size())) > 0) {
            digest->Add(std::string_view(block.data(), static_cast<std::size_t>(got)));
        }
        reading = got == 0;
    }
    return reading;
}

// A run whose output did not all go out keeps the earlier working too
// (StandardStreams::Finish names the failure). An exit status on a failure.
std::optional<int> EndWorking(WorkingRun& working, StandardStreams& io) {
    if (!io.Output().Finish()) return kExitInputOutput;
    WorkingFile& file = *working.file;
    // The input's digest into the header's place, or after the last line
    // where a stream cannot be rewritten.
    if (file.Rewritable()) {
        file.Overwrite(working.digestAt, working.digest->Hex());
    } else {
        file.Output()->Write(WorkingDigestLine(working.digest->Hex()));
    }
    if (!file.Commit()) {
        std::fprintf(stderr, "tarvex-convert: cannot write %s: %s\n", working.name.c_str(),
                     std::strerror(file.Error()));
        return kExitInputOutput;
    }
    return std::nullopt;
}

}  // namespace

int RunCsvConversion(const CsvRequest& request, StandardStreams& io) {
    const std::string& path = request.path;
    const std::string name = path.empty() ? "standard input" : "'" + EscapeControls(path) + "'";
    Input input(path);
    // Standard input found closed at the start reads as a failure, not as empty.
    if (path.empty() && io.Input().ClosedError() != 0) {
        std::fprintf(stderr, "tarvex-convert: cannot read %s: %s\n", name.c_str(),
                     std::strerror(io.Input().ClosedError()));
        return kExitInputOutput;
    }
    if (input.Error() != 0) {
        std::fprintf(stderr, "tarvex-convert: cannot open %s: %s\n", name.c_str(),
                     std::strerror(input.Error()));
        return kExitInputOutput;
    }
    if (!request.checks.empty()) return RunCsvCheck(request, input, name, io);
    WorkingRun working;
    if (!request.workingPath.empty()) {
        if (const auto status = BeginWorking(request, input, working)) return *status;
    }
    StandardOutput output(io.Output(), working.file ? working.file->Output() : nullptr);
    CsvConversion conversion(request.options, output);
    const bool reading = ReadThrough(request, input, conversion, output, working.digest, io);
    if (conversion.MissingColumn()) {
        // Nothing went out: the conversion holds the header until its columns are found.
        std::fprintf(stderr, "tarvex-convert: %s\n", conversion.MissingColumn()->c_str());
        return kExitUsage;
    }
    if (!reading) {
        std::fprintf(stderr, "tarvex-convert: cannot read %s: %s\n", name.c_str(),
                     std::strerror(input.Error()));
        return kExitInputOutput;
    }
    for (const std::string& line : conversion.TotalLines()) {
        std::fprintf(stderr, "tarvex-convert: %s\n", line.c_str());
    }
    if (conversion.SkippedRows() > 0) {
        std::fprintf(stderr, "tarvex-convert: %s skipped (--skip)\n",
                     CountOf(conversion.SkippedRows(), "row").c_str());
    }
    if (working.file) {
        if (const auto status = EndWorking(working, io)) return *status;
    }
    return conversion.BadRows() > 0 ? kExitBadInput : kExitDone;
}

}  // namespace tarvex::cli
