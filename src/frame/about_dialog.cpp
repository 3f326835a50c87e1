#include "frame/about_dialog.h"

#include <utility>

#include "frame/dialog.h"
#include "frame/host.h"
#include "resources/frame.h"

namespace vurl {
namespace {

class AboutDialog final : public Dialog {
public:
    explicit AboutDialog(std::string compilerVersion)
        : Dialog("ABOUT"), compilerVersion_(std::move(compilerVersion)) {}

private:
    void OnInit() override {
        Item(IDC_ABOUT_TITLE).SetText(AppTitle());
        Item(IDC_ABOUT_VERSION).SetText(kVersionText);
        Item(IDC_ABOUT_DATE).SetText(kDateText);
        Item(IDC_ABOUT_COMPILER).SetText(compilerVersion_);
    }

    std::string compilerVersion_;
};

}  // namespace

void ShowAboutDialog(std::string compilerVersion) {
    AboutDialog{std::move(compilerVersion)}.RunModal();
}

}  // namespace vurl
