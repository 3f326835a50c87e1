#include "base/win/process.h"

#include <span>

#include "base/paths.h"
#include "base/text.h"
#include "base/win/files.h"

namespace vurl {
namespace {

constexpr DWORD kPipeSize = 64 << 10;
// Under Wine a child that dies while Wine itself still sets it up, before any of its code has run,
// fails the start with ERROR_INTERNAL_ERROR. A busy machine meets that now and then; the next try
// starts the child.
constexpr int kStartTries = 3;

bool WaitForAnyOrMessage(std::span<const HANDLE> handles, DWORD milliseconds = INFINITE) {
    return MsgWaitForMultipleObjectsEx(static_cast<DWORD>(handles.size()), handles.data(), milliseconds,
                                       QS_ALLINPUT, MWMO_INPUTAVAILABLE) != WAIT_FAILED;
}

STARTUPINFOA StartupInfo(char* title, const StartOptions& options) {
    STARTUPINFOA info{.cb = sizeof info, .lpTitle = title};
    if (!options.detached) {
        info.dwFlags |= STARTF_USESHOWWINDOW;
        info.wShowWindow = options.show ? SW_SHOW : SW_HIDE;
    }
    if (options.handles) {
        info.dwFlags |= STARTF_USESTDHANDLES;
        info.hStdInput = options.handles->input;
        info.hStdOutput = options.handles->output;
        info.hStdError = options.handles->error;
    }
    return info;
}

// Null when the system refuses, as Windows 7 does for a process that is in a job already.
UniqueHandle PutInJob(HANDLE process) {
    UniqueHandle job{CreateJobObjectA(nullptr, nullptr)};
    return job && AssignProcessToJobObject(job.get(), process) ? std::move(job) : nullptr;
}

struct Pipe {
    UniqueHandle ours;
    UniqueHandle childs;
};

bool MakeInheritable(const UniqueHandle& handle) {
    return SetHandleInformation(handle.get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
}

bool CreateInputPipe(Pipe& pipe) {
    HANDLE readEnd, writeEnd;
    if (!CreatePipe(&readEnd, &writeEnd, nullptr, kPipeSize)) return false;
    pipe = {UniqueHandle{writeEnd}, UniqueHandle{readEnd}};
    DWORD mode = PIPE_NOWAIT;
    SetNamedPipeHandleState(writeEnd, &mode, nullptr, nullptr);
    return MakeInheritable(pipe.childs);
}

// It has a name because only such a pipe can be waited for. It takes one writer, and that is ours.
bool CreateOutputPipe(Pipe& pipe) {
    static unsigned serial;
    const std::string name = CatStrings(R"(\\.\pipe\vurl.)", GetCurrentProcessId(), '.', ++serial);
    pipe.ours = OwnFile(CreateNamedPipeA(
        name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_REJECT_REMOTE_CLIENTS, 1, kPipeSize, kPipeSize, 0, nullptr));
    if (!pipe.ours) return false;
    pipe.childs = OwnFile(CreateFileA(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr));
    return pipe.childs && MakeInheritable(pipe.childs);
}

}  // namespace

bool Process::IsRunning() const {
    return WaitForSingleObject(Handle(), 0) == WAIT_TIMEOUT;
}

DWORD Process::Wait() const {
    WaitForSingleObject(Handle(), INFINITE);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(Handle(), &code);
    return code;
}

bool Process::WaitOrMessage(DWORD milliseconds) const {
    return WaitForAnyOrMessage(std::array{Handle()}, milliseconds);
}

void Process::Terminate() const {
    if (!job_ || !TerminateJobObject(job_.get(), 0)) TerminateProcess(Handle(), 0);
}

std::optional<Process> StartProcess(std::string_view commandLine, const StartOptions& options) {
    std::string command{commandLine};  // CreateProcess may write to it
    std::string title{commandLine};
    STARTUPINFOA startup = StartupInfo(title.data(), options);
    PROCESS_INFORMATION started;
    // It is held until it is in its job, so that nothing it starts gets away.
    for (int tries = 1;
         !CreateProcessA(nullptr, command.data(), nullptr, nullptr, !options.detached,
                         options.priorityClass | CREATE_SUSPENDED, nullptr, nullptr, &startup, &started);
         ++tries) {
        if (GetLastError() != ERROR_INTERNAL_ERROR || tries == kStartTries) return std::nullopt;
    }
    const UniqueHandle thread{started.hThread};
    Process process{UniqueHandle{started.hProcess}, options.detached ? nullptr : PutInJob(started.hProcess)};
    ResumeThread(thread.get());
    return process;
}

std::optional<Process> StartDetachedProcess(std::string_view commandLine) {
    return StartProcess(commandLine, {.detached = true});
}

void ExploreFolder(std::string_view folder) {
    const std::string path = IsAbsolutePath(folder) ? std::string{folder} : FullPath(folder);
    StartDetachedProcess(ExplorerCommand(path));
}

std::string SystemError::Text() const {
    char* text = nullptr;
    FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    const Unique<char*, LocalFree> owner{text};
    return text ? text : CatStrings("Error ", code);
}

std::unique_ptr<PipedProcess> PipedProcess::Start(std::string_view commandLine, SystemError& error,
                                                  DWORD priorityClass) {
    std::unique_ptr<PipedProcess> child{new PipedProcess};
    child->arrived_.reset(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    Pipe input, output;
    if (!child->arrived_ || !CreateInputPipe(input) || !CreateOutputPipe(output)) {
        error = {"CreatePipe", GetLastError()};
        return nullptr;
    }
    const StandardHandles handles{input.childs.get(), output.childs.get(), output.childs.get()};
    child->process_ = StartProcess(commandLine, {.handles = handles, .priorityClass = priorityClass});
    if (!child->process_) {
        error = {"CreateProcess", GetLastError()};
        return nullptr;
    }
    child->input_ = std::move(input.ours);
    child->output_ = std::move(output.ours);
    child->BeginRead();
    return child;
}

PipedProcess::~PipedProcess() {
    if (process_ && process_->IsRunning()) Terminate();
    if (!reading_) return;
    // The system must be done with the buffer before it goes.
    CancelIo(output_.get());
    DWORD size;
    GetOverlappedResult(output_.get(), &read_, &size, TRUE);
}

void PipedProcess::BeginRead() {
    read_ = {.hEvent = arrived_.get()};
    reading_ = ReadFile(output_.get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), nullptr, &read_) ||
               GetLastError() == ERROR_IO_PENDING;
}

void PipedProcess::WaitOrMessage() const {
    const HANDLE handles[] = {process_->Handle(), arrived_.get()};
    if (!WaitForAnyOrMessage({handles, reading_ ? 2u : 1u})) Terminate();
}

std::string PipedProcess::Read() {
    // The pipe's end proves nothing: what the child started may keep it open. And the child's end is
    // asked for first, because it may write once more just before.
    const bool ended = !process_->IsRunning();
    if (reading_ && ended) CancelIo(output_.get());

    DWORD size = 0;
    if (reading_ && GetOverlappedResult(output_.get(), &read_, &size, ended)) {
        std::string piece{buffer_.data(), size};
        BeginRead();
        return piece;
    }
    reading_ = reading_ && GetLastError() == ERROR_IO_INCOMPLETE;
    finished_ = ended;
    return {};
}

void PipedProcess::Write(std::string_view bytes) const {
    DWORD written;
    WriteFile(input_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace vurl
