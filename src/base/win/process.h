// Child processes. A command line is passed whole: the system's search rules find its program, and
// the child starts in the current directory.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/win/handles.h"

namespace vurl {

struct StandardHandles {
    HANDLE input;
    HANDLE output;
    HANDLE error;
};

struct StartOptions {
    bool show = false;
    std::optional<StandardHandles> handles;  // inheritable ones
    DWORD priorityClass = 0;
    bool detached = false;  // it inherits nothing, and shows itself as it likes
};

// The child lives on when this is destroyed.
class Process {
public:
    Process(UniqueHandle process, UniqueHandle job) : process_(std::move(process)), job_(std::move(job)) {}

    bool IsRunning() const;
    // Waits for its end, handling no messages, and gives its exit code.
    DWORD Wait() const;
    // Sleeps until it ends, there is a message to take, or the time has passed. False when the system
    // cannot wait.
    [[nodiscard]] bool WaitOrMessage(DWORD milliseconds) const;
    // Ends it with exit code 0, and with it whatever it has started.
    void Terminate() const;

    HANDLE Handle() const { return process_.get(); }

private:
    UniqueHandle process_;
    UniqueHandle job_;
};

// Nothing when it cannot be started; GetLastError then tells why.
std::optional<Process> StartProcess(std::string_view commandLine, const StartOptions& options = {});
std::optional<Process> StartDetachedProcess(std::string_view commandLine);

// Opens a folder window of the shell.
void ExploreFolder(std::string_view folder);

struct SystemError {
    const char* call = "";  // the function that failed
    DWORD code = 0;

    // In the system's own words.
    std::string Text() const;
};

// A hidden child whose standard output and standard error arrive through one pipe:
//
//     while (!child->Finished()) {
//         child->WaitOrMessage();
//         ...take the messages...
//         Show(child->Read());
//     }
//
// A child that still runs is ended when this is destroyed.
class PipedProcess {
public:
    // Null when it cannot be started.
    static std::unique_ptr<PipedProcess> Start(std::string_view commandLine, SystemError& error,
                                               DWORD priorityClass = NORMAL_PRIORITY_CLASS);
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;
    ~PipedProcess();

    // Sleeps until there is output, the child ends, or there is a message to take.
    void WaitOrMessage() const;
    // The next piece of output, or nothing for now. It never blocks.
    std::string Read();
    // The child has ended, and Read has handed over all that it wrote.
    bool Finished() const { return finished_; }

    // To the child's standard input. What a child that does not read has no room for is dropped.
    void Write(std::string_view bytes) const;
    void CloseInput() { input_.reset(); }
    void Terminate() const { process_->Terminate(); }

private:
    PipedProcess() = default;
    void BeginRead();

    std::optional<Process> process_;
    UniqueHandle input_;
    UniqueHandle output_;
    UniqueHandle arrived_;
    OVERLAPPED read_{};
    std::array<char, 16384> buffer_;
    bool reading_ = false;
    bool finished_ = false;
};

}  // namespace vurl
