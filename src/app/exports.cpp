// The C face of the services in vurl/services.h.

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/win/guard.h"
#include "build/tools/file_classes.h"
#include "editor/edit_closing.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "editor/editor_style.h"
#include "editor/printing.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/status_bar.h"
#include "frame/toolbar.h"
#include "project/browser/record_items.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "vurl/services.h"

using vurl::Guard;

namespace {

// A string_view must not be made from a null pointer, so null from a C caller counts as empty
// text.
std::string_view Text(const char* text) {
    return text ? text : "";
}

// The first text and those after it, up to the null pointer.
std::string JoinTexts(const char* first, va_list& rest) noexcept {
    // The function is noexcept and appends under Guard, so no exception can unwind past a caller
    // that has yet to reach its va_end.
    return Guard([&] {
        std::string text;
        // The list has to end with a null pointer of pointer size; without it va_arg would read
        // past the arguments. A null first piece gives an empty text and leaves rest untouched.
        for (const char* piece = first; piece; piece = va_arg(rest, const char*)) text += piece;
        return text;
    });
}

}  // namespace

// Gives a zeroed block whose first bytes hold link, so blocks can be chained. The size is rounded
// up to even and is at least that of a pointer: with 8-byte pointers, 5 gives 8 bytes and 9 gives
// 10. Having size itself among the candidates keeps the request from shrinking to a few bytes if
// the rounding wraps round to 0.
void* alloc(size_t size, void* link) {
    void* block = std::calloc(std::max({size, size + size % 2, sizeof link}), 1);
    // The link is written through block next, so this call is relied on not to return.
    if (!block) vurl::OutOfMemory();
    *static_cast<void**>(block) = link;
    return block;
}

// Handing value back lets a caller free a node and step to the next in one expression. The
// argument is evaluated before the call, so it may be read from the block that is about to go.
void* lfree(void* block, void* value) {
    std::free(block);
    return value;
}

const char* NonBlank(const char* text) {
    return vurl::NonBlank(Text(text)).data();
}

int VurlError(const char* text) {
    return Guard([=] { return vurl::VurlError(Text(text)); });
}

int VurlWarning(const char* text) {
    return Guard([=] { return vurl::VurlWarning(Text(text)); });
}

int VurlInfo(const char* text) {
    return Guard([=] { return vurl::VurlInfo(Text(text)); });
}

int VurlNumError(const char* format, int number) {
    char text[128];
    // A message longer than 127 characters is cut, and still ends with a null. The format may use
    // one int conversion at most, as number is the only argument.
    std::snprintf(text, sizeof text, format ? format : "", number);
    return VurlError(text);
}

void VurlMultError(const char* first, ...) {
    va_list rest;
    va_start(rest, first);
    // The joined string is a temporary that lives until the end of this statement, so its c_str()
    // stays valid while the message is shown.
    VurlError(JoinTexts(first, rest).c_str());
    va_end(rest);
}

void VurlMultInfo(const char* first, ...) {
    va_list rest;
    va_start(rest, first);
    VurlInfo(JoinTexts(first, rest).c_str());
    va_end(rest);
}

int VurlConfirm(const char* title, ...) {
    va_list pieces;
    va_start(pieces, title);
    // The title is not part of the message. The empty first piece makes JoinTexts begin with the
    // first argument after the title.
    const std::string text = JoinTexts("", pieces);
    va_end(pieces);
    return Guard([&] { return static_cast<int>(vurl::VurlConfirm(Text(title), text)); });
}

int VurlQuestion(const char* title, ...) {
    va_list pieces;
    va_start(pieces, title);
    const std::string text = JoinTexts("", pieces);
    va_end(pieces);
    return Guard([&] { return vurl::VurlQuestion(Text(title), text); });
}

void VurlBeep(int) {
    vurl::VurlBeep();
}

void LeftStatus(const char* text) {
    Guard([=] { vurl::LeftStatus(Text(text)); });
}

void MiddleStatus(const char* text) {
    Guard([=] { vurl::MiddleStatus(Text(text)); });
}

void RightStatus(const char* text) {
    Guard([=] { vurl::RightStatus(Text(text)); });
}

void CursorWait() {
    vurl::CursorWait();
}

void CursorStd() {
    vurl::CursorStd();
}

void ErrorsInBar(int errors, int warnings) {
    // The counts are reduced to whether there are any; the numbers themselves go no further.
    vurl::ErrorsInBar(errors != 0, warnings != 0);
}

void MisraErrorsInBar(int findings) {
    vurl::MisraErrorsInBar(findings != 0);
}

void CreateTabbedUser(int tab) {
    // The number is cast without a check, so it has to be one of the OutputTab values.
    Guard([=] { vurl::CreateTabbedUser(static_cast<vurl::OutputTab>(tab)); });
}

void ShowOneTab(int tab) {
    vurl::ShowOneTab(static_cast<vurl::OutputTab>(tab));
}

HWND GethWndTab() {
    return vurl::OutputTabControl();
}

const void* IsCName(const char* name) {
    return Guard([=] { return vurl::IsCName(Text(name)); });
}

const void* IsSName(const char* name) {
    return Guard([=] { return vurl::IsSName(Text(name)); });
}

int IsHeaderName(const char* name) {
    return vurl::IsHeaderName(Text(name));
}

int IsObjName(const char* name) {
    return vurl::IsObjName(Text(name));
}

int IsExecName(const char* name) {
    return Guard([=] { return vurl::IsExecName(Text(name)); });
}

int VurlTabWidth() {
    return vurl::TabWidth();
}

int LastBufferCol(const char* text) {
    return vurl::DisplayWidth(Text(text), vurl::TabWidth());
}

HWND GetSourceWindow(const char* path) {
    const vurl::EditRecord* edit = Guard([=] { return vurl::FindEditWindow(Text(path)); });
    // Null when no editor has the file open.
    return edit ? edit->window : nullptr;
}

int VurlFileGet(const char* path) {
    return Guard([=] { return vurl::VurlFileGet(Text(path)) != nullptr; });
}

// The editor in front is left as it is, and so is the focus.
void SetActiveEdit(HWND editor) {
    const vurl::EditRecord* edit = vurl::EditOfWindow(editor);
    if (edit && edit != vurl::GetActiveEdit()) Guard([=] { vurl::SetActiveEdit(*edit); });
}

int SaveEditCheck() {
    // The answer is turned round for C callers: 0 means go on, and -1 that the check was refused.
    return Guard(vurl::SaveEditCheck) ? 0 : -1;
}

void VurlSync() {
    Guard(vurl::VurlSync);
}

// Has the signature that GDI asks of an abort procedure. A result of zero cancels the print job,
// and neither argument is needed to decide that.
BOOL CALLBACK PrintAbort(HDC, int) {
    return Guard(vurl::PrintAbort);
}

const char* GetLexersDirectory() {
    return Guard([] { return vurl::GetLexersDirectory().c_str(); });
}

void MarkFile(HANDLE item) {
    Guard([=] {
        // A tree item that stands for no project file is passed over in silence.
        if (vurl::ProjectFile* file = vurl::FindFileByItem(static_cast<HTREEITEM>(item)))
            vurl::MarkFile(*file);
    });
}

const char* VurlProjDir() {
    const std::string& directory = vurl::CurrentProject().directory;
    // C callers get null, not an empty text, when the project has no directory. Otherwise the
    // pointer leads into the project's own string and is good until that string changes.
    return directory.empty() ? nullptr : directory.c_str();
}
