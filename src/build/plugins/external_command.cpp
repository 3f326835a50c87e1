#include "build/plugins/external_command.h"

#include <string>
#include <utility>
#include <vector>

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/win/files.h"
#include "base/win/process.h"
#include "build/plugins/parser_plugins.h"
#include "build/runner/runner.h"
#include "editor/scintilla.h"
#include "frame/message_boxes.h"
#include "frame/output_pane.h"
#include "frame/status_bar.h"
#include "frame/window_classes.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

bool running;

// The parsers that have been handed the pane, and so may have left code of theirs with it. They are
// freed when the next pane is made; at the end of the process they are left to the system.
std::vector<HMODULE> lexerLibraries;

ScintillaControl UserCommandPane() {
    return ScintillaControl{OutputPaneWindow(OutputTab::UserCommand)};
}

void ChangePaneText(ScintillaControl pane, auto change) {
    pane.SetReadOnly(false);
    change();
    pane.SetReadOnly(true);
}

// At the end, wherever the user has put the caret.
void AppendUserPaneText(ScintillaControl pane, std::string_view text) {
    ChangePaneText(pane, [&] { pane.AppendText(text); });
    pane.Send(SCI_GOTOLINE, pane.LineCount() - 1);
}

void PreparePane(ScintillaControl pane) {
    pane.Send(SCI_SETILEXER);  // none: the last run's parser may not be this one's
    if (UniqueModule library = SetParserLexer(pane.Handle())) lexerLibraries.push_back(library.release());
    ChangePaneText(pane, [&] { pane.Send(SCI_CLEARALL); });
    SetFocus(pane.Handle());
}

// A text file that grows as the output arrives.
class CommandLog {
public:
    CommandLog() {
        RemoveFile(path_);
        file_ = OwnFile(
            CreateFileA(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr));
    }

    void Write(std::string_view text) {
        std::string bytes = WithCrLf(text);
        if (afterReturn_ && text.starts_with('\n')) bytes.erase(0, 1);  // a line end in two pieces
        afterReturn_ = text.ends_with('\r');
        DWORD written;
        if (!WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
            MiddleStatus("Can't write " + path_);
        }
    }

    // The line end that follows the command line.
    void EndHeading() {
        Write("\n\r");
        afterReturn_ = false;
    }

private:
    const std::string path_ = JoinPath(kTempFolder, "VURL.OUT");
    UniqueHandle file_;
    bool afterReturn_ = false;
};

// Takes the pending messages. False when the pane has gone or the program is ending.
bool PumpUserCommandMessage(const PipedProcess& command, HWND pane) {
    MSG message;
    while (UserCommandPane().Handle() == pane) {
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return UserCommandPane().Handle() == pane;
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (message.message == WM_CHAR && message.hwnd == pane) command.Write(" ");
        onMessageDuringCommand(message);
    }
    return false;
}

void RunCaptured(const std::string& commandLine, ScintillaControl pane) {
    CommandLog log;
    log.Write(commandLine + ": ");
    AppendUserPaneText(pane, commandLine + ": ");

    SystemError error;
    const auto command = PipedProcess::Start("QDRCONSOLE.EXE " + commandLine, error);
    if (!command) {
        log.Write(error.Text());
        ShowSystemError(error);
        return;
    }
    log.EndHeading();
    AppendUserPaneText(pane, "\n ");

    while (!command->Finished()) {
        command->WaitOrMessage();
        if (!PumpUserCommandMessage(*command, pane.Handle())) return;
        if (const std::string output = command->Read(); !output.empty()) {
            log.Write(output);
            AppendUserPaneText(pane, output);
        }
    }
}

}  // namespace

void RunExternalCommand() {
    // A second one would empty the pane under the first, and could not write the log that the first
    // holds open.
    if (running) return VurlBeep();
    // A copy, since the project may change or go while the command runs.
    const std::string commandLine = CurrentProject().externalTool.commandLine;
    running = true;
    const ScopeExit done{[] { running = false; }};

    CreateTabbedUser(OutputTab::UserCommand);
    const ScintillaControl pane = UserCommandPane();
    if (!pane.Handle()) return;
    PreparePane(pane);
    const WaitCursor wait;
    RunCaptured(commandLine, pane);
}

HWND CreateUserPane(HWND parent, const RECT& rect) {
    for (const HMODULE library : std::exchange(lexerLibraries, {})) FreeLibrary(library);

    const ScintillaControl pane{CreateChildWindow(parent, {.className = kScintillaClass,
                                                           .style = WS_VISIBLE | WS_TABSTOP,
                                                           .exStyle = WS_EX_CLIENTEDGE,
                                                           .rect = rect})};
    pane.Send(SCI_SETMARGINWIDTHN, 1, 0);
    pane.Send(SCI_SETUNDOCOLLECTION, false);
    pane.SetReadOnly(true);
    return pane.Handle();
}

void ParserShowError(const NMHDR& notification) {
    if (notification.code != SCN_DOUBLECLICK) return;
    const ScintillaControl pane{notification.hwndFrom};
    const std::string line = pane.Text(pane.Line(pane.LineOf(pane.Selection().start)));
    if (!line.empty()) ShowParsedError(line);
}

}  // namespace vurl
