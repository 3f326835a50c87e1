#pragma once

#include <windows.h>

#include <string_view>

#include "frame/dialog.h"

namespace vurl {

// The modeless dialog that stands while long work runs on the one thread: a build, one tool, an
// analysis, the adding of files. It is open while the object lives; resources/progress.rc has its forms.
class ProgressDialog final : public Dialog {
public:
    explicit ProgressDialog(const char* resource, int totalSteps = 0);
    ~ProgressDialog() override;

    // The newest one that is open, or null.
    static ProgressDialog* Current();

    void ShowAction(std::string_view text) const;
    void ShowFile(std::string_view text) const;
    void ShowDetail(std::string_view text) const;

    void Step();
    int StepsDone() const { return done_; }
    // Whether Cancel has been pressed. It is only seen while messages are pumped.
    bool StopFlag() const { return stopped_; }

private:
    void OnCancel() override { stopped_ = true; }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DrawBar(const DRAWITEMSTRUCT& bar) const;
    void Show(int id, std::string_view text) const;

    ProgressDialog* previous_;
    int total_;
    int done_ = 0;
    bool stopped_ = false;
};

// Takes one pending message; false when there is none. Only painting and what is meant for the
// progress dialog get through, so that no command can start in the middle of the work.
bool PumpBuildMessage();
// The same for a message that the caller has taken.
void DispatchDuringWork(MSG& message);

}  // namespace vurl
