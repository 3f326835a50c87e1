/*
 * Sets up a private copy of the installation, runs the application from it and lets a test act on
 * it, wait for it and read its windows. After Start the application has a thread of its own in the
 * test's process, with an agent window that runs the function objects Send hands over. Do waits
 * for its action, while BeginDoing keeps a flag in begun_ that Finish waits for before it flushes
 * the posted messages. Waits go through Poll, which fails on a timeout or when the application
 * ends, or through WaitFor, which also fails on an unexpected message box. Launch starts a
 * separate process without an agent, where Do and BeginDoing cannot be used.
 */
#include "tests/scenarios/driver/ide.h"

#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ranges>
#include <stdexcept>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/window.h"
#include "devkit/host/host.h"
#include "tests/scenarios/driver/screen.h"

namespace vurl::test {
namespace {

constexpr DWORD kPatienceMs = 90'000;  // a busy or emulated machine is slow, not wrong
constexpr DWORD kPollMs = 5;
// Unlike kPatienceMs, running out of this time is no failure: the waits for activation just go on.
constexpr DWORD kActivationMs = 2'000;
constexpr UINT kRunAction = WM_APP;
constexpr UINT kMarker = WM_APP + 1;

// Set by the agent on the application's thread and read by Flush on the test's.
std::atomic<WPARAM> lastMarkerSeen;

LRESULT CALLBACK AgentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kRunAction) {
        // Takes over the function that Send allocated, so it is freed once it has run.
        const std::unique_ptr<std::function<void()>> action{reinterpret_cast<std::function<void()>*>(lParam)};
        (*action)();
    } else if (message == kMarker) {
        lastMarkerSeen = wParam;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateAgent() {
    const WNDCLASSA agentClass{.lpfnWndProc = AgentProc, .lpszClassName = "ScenarioAgent"};
    RegisterClassA(&agentClass);
    // A window belongs to the thread that creates it, so this must be called on the application's
    // thread. Being message-only, the agent is never shown and does not turn up among the
    // top-level windows.
    return CreateWindowA(agentClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                         nullptr);
}

DWORD WINAPI RunThread(void* body) {
    // The temporary pointer lives until the whole expression is done, so the body is freed after
    // it has run. Its result becomes the thread's exit code, which WaitForExit reads.
    return (*std::unique_ptr<std::function<int()>>{static_cast<std::function<int()>*>(body)})();
}

void CopyFolder(const std::string& from, const std::string& to) {
    if (!MakeDirectoryPath(to)) Fail("cannot make " + to);
    for (const DirectoryEntry& entry : ListDirectory(from)) {
        const std::string source = JoinPath(from, entry.name);
        const std::string copy = JoinPath(to, entry.name);
        if (entry.isDirectory) {
            CopyFolder(source, copy);
        } else if (!CopyFileA(source.c_str(), copy.c_str(), FALSE)) {
            Fail("cannot copy " + source);
        }
    }
}

std::string NewRoot() {
    // Starting from the process id keeps tests that run side by side apart. A name already taken
    // is passed over: with 1200 in use, 1201 is tried next.
    for (DWORD number = GetCurrentProcessId();; ++number) {
        const std::string root = CatStrings("c:\\vurl-tests\\", number);
        if (!FileExists(root)) return root;
    }
}

void SetKey(const std::string& path, std::string_view section, std::string_view key, std::string_view value) {
    if (!UpdateProfile(path, [&](Profile& profile) { profile.Write(section, key, value); }))
        Fail("cannot write " + path);
}

}  // namespace

void Fail(std::string_view why) {
    // Throws, so the code after a failed check can rely on what was checked.
    throw std::runtime_error{std::string{why}};
}

// Latin-1 codes are equal to the Unicode ones, so no code exceeds 0xFF: two bytes are enough in
// UTF-8, and in UTF-16 the high byte is zero.
std::string InUnicode(std::string_view latin1, UnicodeForm form) {
    std::string bytes;
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        switch (form) {
            case UnicodeForm::Utf8:
                if (code < 0x80) {
                    bytes += c;
                } else {
                    // 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
                    bytes.append(
                        {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))});
                }
                break;
            case UnicodeForm::Utf16Be: bytes.append({'\0', c}); break;
            case UnicodeForm::Utf16Le:
            case UnicodeForm::Utf16LeWithoutMark: bytes.append({c, '\0'}); break;
        }
    }
    // None of the marks holds a zero byte, so a plain literal can be put in front without being
    // cut short.
    switch (form) {
        case UnicodeForm::Utf8: return "\xEF\xBB\xBF" + bytes;
        case UnicodeForm::Utf16Le: return "\xFF\xFE" + bytes;
        case UnicodeForm::Utf16Be: return "\xFE\xFF" + bytes;
        case UnicodeForm::Utf16LeWithoutMark: return bytes;
    }
    return bytes;
}

Ide::Ide() : root_(NewRoot()) {
    // Wine hides a folder whose name begins with a point.
    for (const char* folder : {"", ".Vurl_Lexers", ".Vurl_Parsers"})
        CopyFolder(JoinPath(ModuleDirectory(nullptr) + "..\\install", folder), InstallPath(folder));
    if (!MakeDirectoryPath(Path(""))) Fail("cannot make the work folder");
    // Has to follow the copying, which overwrites files, and to precede the start, so that the
    // application finds its settings in the private root.
    SetHost("UserConfig", ConfigPath());
    SetConfig("Options", "PREFERENCES", "YES");  // spares the splash's long pause
    SetConfig("VurlWindow", "Right", "1110");
    SetConfig("VurlWindow", "Bottom", "810");
}

// May throw, because the closing Finish reports leftover message boxes and actions that do not
// end. While another exception is under way Finish is skipped, since a second one would end the
// test program. A launched process is simply terminated.
Ide::~Ide() noexcept(false) {
    const bool isProcess = processId_ != GetCurrentProcessId();
    if (isProcess) TerminateProcess(application_.get(), EXIT_FAILURE);
    if (application_ && !isProcess && !HasEnded() && std::uncaught_exceptions() == 0) Finish();
}

std::string Ide::InstallPath(std::string_view name) const {
    return JoinPath(root_ + "\\install", name);
}

std::string Ide::Path(std::string_view name) const {
    return FullPath(root_ + "\\work", name);
}

void Ide::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = Path(name);
    if (!MakeDirectoryPath(DirectoryPart(path))) Fail("cannot make the folder of " + path);
    // Not the safe write: generated projects have thousands of files, and nothing needs flushing.
    const UniqueHandle file = OwnFile(
        CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        Fail("cannot write " + path);
    }
}

std::string Ide::Read(std::string_view name) const {
    auto bytes = ReadWholeFile(Path(name));
    if (!bytes) Fail("cannot read " + Path(name));
    return std::move(*bytes);
}

bool Ide::Exists(std::string_view name) const {
    return FileExists(Path(name));
}

std::string Ide::CopySample() const {
    CopyFolder(InstallPath("sample"), Path(""));
    return Path("thermostat.prjn16");
}

std::string Ide::ConfigPath() const {
    return root_ + "\\user.ini";
}

Profile Ide::Config() const {
    return LoadProfile(ConfigPath());
}

void Ide::SetConfig(std::string_view section, std::string_view key, std::string_view value) const {
    SetKey(ConfigPath(), section, key, value);
}

void Ide::SetHost(std::string_view key, std::string_view value) const {
    SetKey(InstallPath("vurl.ini"), "Host", key, value);
}

// Finish first waits for the main window, so a start that shows a dialog or message box before it
// needs BeginStart.
void Ide::Start(std::string_view commandLine) {
    BeginStart(commandLine);
    Finish();
}

void Ide::BeginStart(std::string_view commandLine) {
    if (agent_) Fail("a process can start the application only once");
    // The current directory belongs to the whole process, which the application shares here, so
    // relative paths on both sides start in the work folder.
    ChangeToDirectory(Path(""));
    processId_ = GetCurrentProcessId();
    // CreateThread passes on a single pointer, so the body is allocated here and freed by
    // RunThread. It holds copies of its strings because this method returns while the application
    // still runs.
    auto* body = new std::function<int()>{[this, install = InstallPath(""), line = std::string{commandLine}] {
        // Made before the host runs, on the same thread, so the application's own message loops
        // serve the agent too.
        agent_ = CreateAgent();
        return RunHost(install, line.c_str());
    }};
    application_.reset(CreateThread(nullptr, 0, RunThread, body, 0, nullptr));
    // From here on Send has a window to send to.
    Poll("the application's thread", [this] { return agent_ != nullptr; });
}

void Ide::Launch(std::string_view commandLine) {
    std::string line = CatStrings(Quoted(InstallPath("vurl.exe")), " ", commandLine);
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, Path("").c_str(), &startup,
                        &process)) {
        Fail("cannot start " + line);
    }
    CloseHandle(process.hThread);
    // The process handle is kept to notice the end and read the exit code, and the id to tell the
    // application's windows from others.
    application_.reset(process.hProcess);
    processId_ = process.dwProcessId;
}

bool Ide::HasEnded() const {
    // Threads and processes both become signaled when they end, so this works after Start and
    // after Launch. The zero timeout only asks and does not wait.
    return WaitForSingleObject(application_.get(), 0) == WAIT_OBJECT_0;
}

int Ide::WaitForExit() {
    WaitFor("the application to end", [this] { return HasEnded(); });
    DWORD code = 0;
    (processId_ == GetCurrentProcessId() ? GetExitCodeThread : GetExitCodeProcess)(application_.get(), &code);
    return static_cast<int>(code);
}

void Ide::Run(int command) {
    // For a command that opens a modal dialog or message box, Begin is the one to call: Finish
    // would wait for the command, which itself waits for an answer.
    Begin(command);
    Finish();
}

void Ide::Begin(int command) {
    const HWND window = MainWindow();
    if (processId_ != GetCurrentProcessId()) {
        WaitForInputIdle(application_.get(), kPatienceMs);
        // Returns without waiting for the other process to handle the command, and leaves nothing
        // in begun_ to wait for.
        SendNotifyMessageA(window, WM_COMMAND, command, 0);
        return;
    }
    // What was begun before has to end first, so that the new command does not arrive in the
    // middle of it.
    Finish();
    BeginDoing([window, command] { SendMessageA(window, WM_COMMAND, command, 0); });
}

void Ide::Finish() {
    // Called only for its wait: the main window must exist before anything else can be judged
    // finished.
    MainWindow();
    WaitFor("what was begun to end",
            [this] { return std::ranges::all_of(begun_, [](auto& done) { return done->load(); }); });
    begun_.clear();
    Flush();
}

// Twice, since the toolbar is brought up to date after a message. The pumps of long work drop the
// marker, so this also waits for such work to end.
void Ide::Flush() {
    // Static like lastMarkerSeen, so the numbers go on from one Ide to the next and a marker seen
    // earlier cannot match a new one.
    static WPARAM marker = 0;
    for (int round = 0; round < 2; ++round) {
        ++marker;
        // The marker is posted anew at each poll, since one that was dropped would never be seen.
        // Repeats do no harm: the queue keeps its order, so those of the first round come before
        // those of the second. An application that ends meanwhile counts as done.
        WaitFor("the posted messages to be dealt with", [this] {
            return lastMarkerSeen == marker || HasEnded() ||
                   (PostMessageA(agent_, kMarker, marker, 0), false);
        });
    }
    // Looked for last, to catch a box opened by the very messages just dealt with.
    if (const HWND box = FindMessageBox(processId_))
        Fail("unexpected message box: " + DescribeMessageBox(box));
}

Ide::DoneFlag Ide::Send(std::function<void()> action) {
    // Shared by the caller and the action, so the flag outlives whichever of them is done with it
    // first.
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto* whole = new std::function<void()>{[action = std::move(action), done] {
        action();
        *done = true;
    }};
    // Returns at once, as the agent belongs to another thread. A sent message is delivered ahead
    // of posted ones, and also while the application is in a modal loop, which is how open dialogs
    // and menus can be worked.
    if (!SendNotifyMessageA(agent_, kRunAction, 0, reinterpret_cast<LPARAM>(whole)))
        Fail("the application is not running");
    return done;
}

// An action that brings up a message box makes this wait fail, so such an action belongs in
// BeginDoing, followed by Answer. Since a failed wait leaves the action pending, whatever it
// refers to should not depend on the caller's frame.
void Ide::Do(std::function<void()> action) {
    const DoneFlag done = Send(std::move(action));
    WaitFor("an action to end", [&] { return done->load(); });
}

void Ide::BeginDoing(std::function<void()> action) {
    begun_.push_back(Send(std::move(action)));
}

bool Ide::HasActiveWindow() const {
    DWORD process = 0;
    const HWND front = GetForegroundWindow();
    GUITHREADINFO thread{.cbSize = sizeof thread};
    // The inner call fills in the process id before it is compared, since && goes from left to
    // right.
    return front && GetGUIThreadInfo(GetWindowThreadProcessId(front, &process), &thread) &&
           process == processId_ && thread.hwndActive && IsWindow(thread.hwndActive);
}

// Gives up quietly after kActivationMs, because the window may never become active; the caller
// then goes on as it would have without the wait.
void Ide::WaitForActivation(HWND window) const {
    const ULONGLONG deadline = GetTickCount64() + kActivationMs;
    GUITHREADINFO thread{.cbSize = sizeof thread};
    while (GetTickCount64() < deadline &&
           !(GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) &&
             thread.hwndActive == window))
        Sleep(kPollMs);
}

void Ide::PressKeys(std::initializer_list<int> keys) {
    // Keys go to the active window, which Wine appoints a little after the one before has gone;
    // keys sent in between are lost.
    WaitFor("an active window for the keys", [this] { return HasActiveWindow(); });
    // Pressed in order and released in reverse, as a hand does it: Ctrl and S go down, then S and
    // Ctrl come up.
    for (const int key : keys) keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    for (const int key : keys | std::views::reverse)
        keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
}

// Clicks in the trough between the thumb and the arrow at the chosen end, below the thumb for a
// positive direction, until no trough is left there.
void Ide::PageByTheTrough(HWND window, int direction) {
    for (int clicks = 0;; ++clicks) {
        SCROLLBARINFO bar{.cbSize = sizeof bar};
        if (!GetScrollBarInfo(window, OBJID_VSCROLL, &bar)) Fail("the window has no vertical scroll bar");
        // From the top of the bar. Wine gives half an arrow's height as dxyLineButton.
        const int length = bar.rcScrollBar.bottom - bar.rcScrollBar.top;
        // On a very short bar the arrows shrink, so neither is taken to be more than half the
        // length.
        const int arrow = std::min<int>(GetSystemMetrics(SM_CYVSCROLL), length / 2);
        // With a length of 200, an arrow of 17 and the thumb's bottom at 80, the trough runs from
        // 80 to 183 and the click falls at 131.
        const auto [from, to] =
            direction > 0 ? std::pair{bar.xyThumbBottom, length - arrow} : std::pair{arrow, bar.xyThumbTop};
        if (from >= to) return;
        if (clicks > 1000) Fail("the thumb does not reach the end");
        // Noted before the click, so that the wait below can tell when the page has turned.
        // Measuring again earlier would still find the thumb in its old place.
        const int position = GetScrollPos(window, SB_VERT);
        // A click too soon after the last one of a run before is ignored.
        if (clicks == 0) Sleep(GetDoubleClickTime() + 100);
        SetCursorPos((bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                     bar.rcScrollBar.top + (from + to) / 2);
        INPUT click[] = {{.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                         {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}}};
        if (SendInput(std::size(click), click, sizeof click[0]) != std::size(click))
            Fail("the click was refused");
        WaitFor("a page", [&] { return GetScrollPos(window, SB_VERT) != position; });
        Finish();
    }
}

void Ide::Poll(std::string_view what, const std::function<bool()>& condition) const {
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    // Once the end of the application is noticed, the condition gets one more try, as it may have
    // come true just before. The continue below still runs the Sleep of the loop's head.
    for (bool ended = false; !condition(); Sleep(kPollMs)) {
        if (ended) Fail(CatStrings("the application ended while we waited for ", what));
        ended = application_ && HasEnded();
        if (GetTickCount64() < deadline) continue;
        std::string captions;
        for (const HWND window : TopWindows(processId_)) captions += " " + Quoted(WindowText(window));
        // Where real keys would go, for a wait that followed them.
        const HWND front = GetForegroundWindow();
        GUITHREADINFO thread{.cbSize = sizeof thread};
        const HWND focus = front && GetGUIThreadInfo(GetWindowThreadProcessId(front, nullptr), &thread)
                               ? thread.hwndFocus
                               : nullptr;
        Fail(CatStrings("gave up waiting for ", what, "; open windows:", captions,
                        "; in front: ", Quoted(front ? WindowText(front) : ""), ", the focus on ",
                        focus ? CatStrings(WindowClassName(focus), " ", GetDlgCtrlID(focus)) : "nothing"));
    }
}

void Ide::WaitFor(std::string_view what, const std::function<bool()>& condition) {
    Poll(what, [&] {
        // In this order: a box that follows what we wait for is no surprise.
        const HWND box = FindMessageBox(processId_);
        if (condition()) return true;
        if (box)
            Fail(
                CatStrings("unexpected message box while waiting for ", what, ": ", DescribeMessageBox(box)));
        return false;
    });
}

// Waits with Poll, because WaitFor would take the expected box for a surprise. A box with another
// text fails at once and stays open.
std::string Ide::Answer(std::string_view text, int button) {
    HWND box = nullptr;
    Poll(CatStrings("a message box with \"", text, "\""),
         [&] { return (box = FindMessageBox(processId_)) != nullptr; });
    // Read before the button is pressed, as the box is gone afterwards.
    const std::string shown = DescribeMessageBox(box);
    if (!Contains(shown, text))
        Fail(CatStrings("expected a message box with \"", text, "\", but got: ", shown));
    PostMessageA(box, WM_COMMAND, button, 0);
    Poll("the message box to close", [box] { return !IsWindow(box); });
    // Its owner is made active a little later, and a popup menu opened before that would be closed
    // again when it is. Some boxes leave no window to make active, so this waits a while at most.
    const ULONGLONG deadline = GetTickCount64() + kActivationMs;
    while (!HasActiveWindow() && GetTickCount64() < deadline) Sleep(kPollMs);
    return shown;
}

DialogWindow Ide::Dialog(std::string_view caption) {
    HWND found = nullptr;
    WaitFor(CatStrings("the dialog \"", caption, "\""), [&] {
        for (const HWND window : TopWindows(processId_)) {
            // Captions must match exactly, and the first window found is kept if several do.
            if (!found && IsDialog(window) && WindowText(window) == caption) found = window;
        }
        return found != nullptr;
    });
    Screenshot(caption, found);
    return {*this, found};
}

void Ide::ChooseFile(std::string_view caption, std::string_view path) {
    const DialogWindow dialog = Dialog(caption);
    // The file name stands in a combo box in some of the system's file dialogs and in a plain edit
    // field in others, so the one that exists is used.
    dialog.SetText(GetDlgItem(dialog.Handle(), cmb13) ? cmb13 : edt1, path).Close(IDOK);
}

PopupWindow Ide::Popup() {
    HMENU menu = nullptr;
    GUITHREADINFO thread{.cbSize = sizeof thread};
    WaitFor("a popup menu", [&] {
        for (const HWND window : TopWindows(processId_)) {
            // This is the system's window class for menus. The menu counts as open only when the
            // application's thread also reports a menu owner.
            if (WindowClassName(window) == "#32768")
                menu = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
        }
        return menu && GetGUIThreadInfo(GetWindowThreadProcessId(agent_, nullptr), &thread) &&
               thread.hwndMenuOwner;
    });
    return {*this, menu};
}

// Waits for the window to appear, so the queries built on it can be called while the application
// is still starting.
HWND Ide::MainWindow() {
    HWND found = nullptr;
    WaitFor("the main window", [&] {
        for (const HWND window : TopWindows(processId_)) {
            if (WindowClassName(window) == "VURL") found = window;
        }
        return found != nullptr;
    });
    return found;
}

HWND Ide::FindChild(std::string_view className) {
    for (const HWND child : ChildWindows(MainWindow())) {
        if (EqualsIgnoringCase(WindowClassName(child), className)) return child;
    }
    // Unlike MainWindow, this looks only once and does not wait for the child.
    return nullptr;
}

std::string Ide::Title() {
    return WindowText(MainWindow());
}

std::string Ide::Status(StatusPart part) {
    // SB_GETTEXTA is told no buffer size and reports the length in 16 bits, so the buffer is made
    // for the greatest length that can be reported.
    constexpr size_t kLongestPart = 0xFFFF;
    std::string text(kLongestPart, '\0');
    SendPointer(GetDlgItem(MainWindow(), IDC_STATUS_BAR), SB_GETTEXTA, static_cast<WPARAM>(part),
                text.data());
    return text.c_str();
}

UINT Ide::MenuState(int command) {
    const HMENU menu = GetMenu(MainWindow());
    // Opening a menu sends this message, which gives the application the chance to update its
    // items; without it the states read here could be out of date.
    SendMessageA(MainWindow(), WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
    // Caught here because -1 has all bits set and would make a missing item look both gray and
    // checked.
    if (state == static_cast<UINT>(-1)) Fail(CatStrings("the menu bar has no item ", command));
    return state;
}

bool Ide::IsMenuEnabled(int command) {
    return (MenuState(command) & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool Ide::IsMenuChecked(int command) {
    return (MenuState(command) & MF_CHECKED) != 0;
}

std::string Ide::MenuText(int command) {
    char text[1024] = "";
    GetMenuStringA(GetMenu(MainWindow()), command, text, sizeof text, MF_BYCOMMAND);
    return text;
}

bool Ide::IsButtonEnabled(int command) {
    // Compared with 0 and not taken as a truth value, so that a negative reply does not count as
    // enabled.
    return SendMessageA(GetDlgItem(MainWindow(), IDC_TOOLBAR), TB_ISBUTTONENABLED, command, 0) > 0;
}

void Ide::Screenshot(std::string_view name, HWND window) {
    const char* folder = std::getenv("VURL_SCREENSHOTS");
    // Without the variable nothing is captured and the pause below is spared.
    if (!folder) return;
    constexpr DWORD kTimeToReachTheScreenMs = 400;
    Sleep(kTimeToReachTheScreenMs);
    std::string fileName{name};
    // "File Type" becomes File-Type.bmp. Names that differ only in such characters share a file.
    std::ranges::replace_if(
        fileName, [](unsigned char c) { return !std::isalnum(c); }, '-');
    const std::string picture = CaptureScreen(WindowRect(window ? window : MainWindow()));
    // Wine maps drive Z: to the root of the host's file system, so the variable can hold a Unix
    // path.
    const std::string path = FullPath("Z:\\", JoinPath(folder, fileName + ".bmp"));
    if (!MakeDirectoryPath(DirectoryPart(path)) || !SafeWriteFile(path, picture))
        Fail("cannot write " + path);
}

}  // namespace vurl::test
