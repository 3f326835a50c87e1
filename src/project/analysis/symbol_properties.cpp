#include "project/analysis/symbol_properties.h"

#include "base/time_text.h"
#include "base/win/files.h"
#include "frame/property_sheet.h"
#include "resources/properties.h"

namespace vurl {
namespace {

class SymbolPage : public InformationPage {
protected:
    SymbolPage(const char* resource, std::string_view path)
        : InformationPage(resource, "General"), path_(path) {}

    void ShowPlace(const Symbol& symbol) const {
        Item(IDC_PROPERTY_FILE).SetText(path_);
        Item(IDC_PROPERTY_DATE).SetText(FileTimeText(ModificationTime(path_)));
        Item(IDC_PROPERTY_LINE).SetText(std::to_string(symbol.line));
    }

private:
    std::string_view path_;
};

class FunctionPage final : public SymbolPage {
public:
    FunctionPage(const FunctionInfo& function, std::string_view path)
        : SymbolPage("FUNCPROP", path), function_(function) {}

private:
    void OnInit() override {
        Item(IDC_PROPERTY_FUNCTION).SetText(function_.name + "()");
        ShowPlace(function_);
        Item(IDC_PROPERTY_LAST_LINE).SetText(std::to_string(function_.lastLine));
        Item(function_.IsStatic() ? IDC_PROPERTY_STATIC : IDC_PROPERTY_EXTERN).Check(true);
    }

    const FunctionInfo& function_;
};

class VariablePage final : public SymbolPage {
public:
    VariablePage(const VariableInfo& variable, std::string_view path)
        : SymbolPage("VARPROP", path), variable_(variable) {}

private:
    void OnInit() override {
        Item(IDC_PROPERTY_DECLARATION).SetText(variable_.declaration);
        ShowPlace(variable_);
    }

    const VariableInfo& variable_;
};

}  // namespace

void ShowSymbolProperties(const FunctionInfo& function, std::string_view path) {
    FunctionPage page{function, path};
    RunPropertySheet(MainWindow(), "Function Properties", {&page});
}

void ShowSymbolProperties(const VariableInfo& variable, std::string_view path) {
    VariablePage page{variable, path};
    RunPropertySheet(MainWindow(), "Variable Properties", {&page});
}

}  // namespace vurl
