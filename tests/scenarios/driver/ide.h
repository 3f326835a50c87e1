// Works the real vurldll.dll as a user would. The test program is its host: the application runs
// on a thread of its own, in a fresh copy of the installation, while the test's thread gives
// commands, answers dialogs and reads controls and files. One process can do that once.
//
//     Ide ide;
//     ide.Start();
//     ide.Run(IDM_AUTO_SAVE);             // returns when the command has ended
//     ide.Begin(IDM_SAVE_CONFIG);         // returns at once, for a command that asks something
//     ide.Answer("Can't write ");
//     ide.Finish();
//
// Every wait is for a condition. It fails the test, by an exception, when a message box comes up
// that nobody answers, or when the condition takes too long.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/profile.h"
#include "base/win/controls.h"
#include "base/win/handles.h"
#include "resources/commands.h"

namespace vurl::test {

class Ide;

[[noreturn]] void Fail(std::string_view why);

// Latin-1 text as an editor saves it in Unicode: UTF-8 after its byte-order mark, or UTF-16 with or
// without one.
enum class UnicodeForm { Utf8, Utf16Le, Utf16Be, Utf16LeWithoutMark };
std::string InUnicode(std::string_view latin1, UnicodeForm form);

// A dialog of the application's. What a user could not do, such as pressing a gray button, fails.
class DialogWindow {
public:
    DialogWindow(Ide& ide, HWND window) : ide_(&ide), window_(window) {}

    HWND Handle() const { return window_; }
    Control Item(int id) const;
    ListControl List(int id) const { return ListControl{Item(id).Handle()}; }

    // These return when the dialog has dealt with them.
    const DialogWindow& SetText(int id, std::string_view text) const;
    // Key by key, at the end of what is there.
    const DialogWindow& Type(int id, std::string_view text) const;
    const DialogWindow& Click(int id) const;
    const DialogWindow& Select(int id, int index) const;
    const DialogWindow& Select(int id, std::string_view entry) const;

    // For a property sheet: its pages, and the one in front after turning to that title, if any.
    StringList PageTitles() const;
    DialogWindow Page(std::string_view title = {}) const;

    // Returns at once, for a button that opens something.
    void Press(int id) const;
    // The same with the mouse, as a user would: the click arrives as input, and nothing is sent.
    void PressWithMouse(int id) const;
    // Presses a button and waits until the dialog is gone.
    void Close(int id) const;
    void WaitUntilGone() const;

private:
    HWND Usable(int id) const;

    Ide* ide_;
    HWND window_;
};

// A popup menu that is on the screen.
class PopupWindow {
public:
    PopupWindow(Ide& ide, HMENU menu) : ide_(&ide), menu_(menu) {}

    HMENU Menu() const { return menu_; }
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;

    // Closes the menu and begins the item's command; a missing or gray item fails.
    void Choose(int id) const;
    void Dismiss() const;

private:
    Ide* ide_;
    HMENU menu_;
};

enum class StatusPart { Left, Middle, Right, Errors, Line, Column };

class Ide {
public:
    Ide();
    Ide(const Ide&) = delete;
    Ide& operator=(const Ide&) = delete;
    // Checks that the application is at rest, with no message box left.
    ~Ide() noexcept(false);

    // Files. The work folder starts empty and is the current directory at start-up; relative names
    // are taken from it. Both folders' paths are in lower case.
    std::string InstallPath(std::string_view name) const;
    std::string Path(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Exists(std::string_view name) const;
    // Copies the sample project into the work folder, and returns the path of its project file.
    std::string CopySample() const;

    // The user configuration, and the host's profile.
    std::string ConfigPath() const;
    Profile Config() const;
    void SetConfig(std::string_view section, std::string_view key, std::string_view value) const;
    void SetHost(std::string_view key, std::string_view value) const;

    // Starts the application in this process. Start waits until it is at rest.
    void Start(std::string_view commandLine = "");
    void BeginStart(std::string_view commandLine = "");
    // Starts vurl.exe instead, for what ends the process or needs a second start. Of the rest only
    // Begin, Answer, MainWindow and WaitForExit then work.
    void Launch(std::string_view commandLine = "");
    // Gives VurlWinMain's result, or the exit code of vurl.exe.
    int WaitForExit();

    // Commands of the main window. Both first wait for what was begun before.
    void Run(int command);
    void Begin(int command);
    // Waits until all that was begun has ended and the posted messages are dealt with.
    void Finish();

    // Runs a function on the application's thread, also under an open dialog. Do waits for it.
    void Do(std::function<void()> action);
    void BeginDoing(std::function<void()> action);
    // An export of the library, to be called within Do: Export<decltype(&VurlSync)>("VurlSync").
    template <typename Pointer>
    Pointer Export(const char* name) const {
        const auto function = FindExport<Pointer>(GetModuleHandleA("vurldll.dll"), name);
        if (!function) Fail(CatStrings("the library does not export ", name));
        return function;
    }

    // Real key strokes, to the window that has the focus: PressKeys({VK_CONTROL, 'S'}).
    void PressKeys(std::initializer_list<int> keys);
    // Pages a window down (1) or up (-1) with real clicks in its vertical scroll bar, beside the
    // thumb, until the thumb has reached that end of its track.
    void PageByTheTrough(HWND window, int direction);
    // Wine makes a window active a little after the one before has gone, and a popup menu opened in
    // between is closed again when it does. This waits a while at most for the window to be active,
    // since some windows are left without activation.
    void WaitForActivation(HWND window) const;

    void WaitFor(std::string_view what, const std::function<bool()>& condition);
    // Waits for a message box whose text holds the given one, and presses its button. Returns
    // "caption: text".
    std::string Answer(std::string_view text, int button = IDOK);
    DialogWindow Dialog(std::string_view caption);
    // Types a path, or several names in quotes, into a file dialog and accepts it.
    void ChooseFile(std::string_view caption, std::string_view path);
    PopupWindow Popup();

    HWND MainWindow();
    // The first window of a class below the main window, or null.
    HWND FindChild(std::string_view className);
    std::string Title();
    std::string Status(StatusPart part);
    // As the menu bar shows them when it opens.
    bool IsMenuEnabled(int command);
    bool IsMenuChecked(int command);
    std::string MenuText(int command);
    bool IsButtonEnabled(int command);

    // Saves the window, or the main window, as NAME.bmp in the folder that VURL_SCREENSHOTS names.
    // Without that variable it does nothing. Dialog does this for every dialog.
    void Screenshot(std::string_view name, HWND window = nullptr);

private:
    using DoneFlag = std::shared_ptr<std::atomic<bool>>;

    DoneFlag Send(std::function<void()> action);
    void Flush();
    bool HasEnded() const;
    // A window of the application is active, and in front.
    bool HasActiveWindow() const;
    void Poll(std::string_view what, const std::function<bool()>& condition) const;
    UINT MenuState(int command);

    std::string root_;
    UniqueHandle application_;  // its thread, or its process
    DWORD processId_ = GetCurrentProcessId();
    std::atomic<HWND> agent_ = nullptr;  // our window on the application's thread
    std::vector<DoneFlag> begun_;
};

}  // namespace vurl::test
