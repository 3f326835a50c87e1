#include "build/options/utility_dialogs.h"

#include <algorithm>
#include <iterator>

#include "base/win/window.h"
#include "build/options/option_rows.h"
#include "build/options/option_selection.h"
#include "build/tools/installed_tools.h"
#include "frame/custom_controls.h"
#include "frame/directory_dialogs.h"
#include "frame/host.h"
#include "resources/options.h"

namespace vurl {
namespace {

class ObjInspectorDialog final : public OptionListDialog {
public:
    explicit ObjInspectorDialog(ObjInspectorStep& step)
        : OptionListDialog("QOBJEDIT", ObjInspectorDefinition(), step.commandLine), step_(step) {}

private:
    static constexpr int kLongestCommand = 1019;

    void OnInit() override {
        const Control command = Item(IDC_OPTION_TEXT);
        command.LimitText(kLongestCommand);
        // As it was stored: the words that name no option, which the user typed, stay in it.
        if (step_.commandLine.empty()) {
            ShowOptionCommandLine();
        } else {
            command.SetText(step_.commandLine);
        }
        BindOptionRows([this] { ShowOptionCommandLine(); });
        On(OptEditChanged, 0, [this, command] {
            Rows().SelectFrom(command.Text());
            Rows().MoveToLastNamed(command.Text());
        });
        OnStore([this, command] { step_.commandLine = command.Text(); });
        BindOutputFile(step_.outputFile, "Undefined OutputFile");
    }

    void ShowOptionCommandLine() const { Item(IDC_OPTION_TEXT).SetText(OptionCommandLine(Tool())); }

    ObjInspectorStep& step_;
};

template <typename Value>
struct ComboEntry {
    Value value;
    const char* text;
};

template <typename Value>
struct RadioButton {
    Value value;
    int id;
};

constexpr ComboEntry<char> kHexFormats[] = {
    {'m', " Motorola S Records"},
    {'2', " Motorola S2 Records"},
    {'3', " Motorola S3 Records"},
    {'i', " Intel Hex"},
};

constexpr ComboEntry<PagingStyle> kHexPagingStyles[] = {
    {PagingStyle::Standard, " Standard Style"},
    {PagingStyle::Noral, " NORAL Style"},
    {PagingStyle::Promic, " PROMIC Style"},
};

constexpr RadioButton<PagingStyle> kListerPagingStyles[] = {
    {PagingStyle::Standard, IDC_QLABS_STANDARD},
    {PagingStyle::Promic, IDC_QLABS_PROMIC},
    {PagingStyle::Noral, IDC_QLABS_NORAL},
};

constexpr RadioButton<PagingMode> kPagingModes[] = {
    {PagingMode::Physical, IDC_PAGING_PHYSICAL},
    {PagingMode::Logical, IDC_PAGING_LOGICAL},
};

constexpr std::string_view kNoOutputName = "Missing Output File Name ";

// The dialog of a utility that has no settings until it is first configured.
template <typename Settings>
class UtilityDialog : public SettingsDialog {
protected:
    UtilityDialog(const char* resource, std::optional<Settings>& stored)
        : SettingsDialog(resource), settings_(stored.value_or(Settings{})), stored_(stored) {}

    bool IsConfigured() const { return stored_.has_value(); }

    // A value that is not among the entries shows as none. OK without an entry chosen then stores
    // the first, or keeps the value as it came, which the tool goes on getting.
    template <typename Value, size_t kCount>
    void BindCombo(int id, const ComboEntry<Value> (&entries)[kCount], Value& value, bool keepUnlisted) {
        const ListControl combo = List(id);
        for (const auto& entry : entries) {
            const int row = combo.Add(entry.text);
            if (entry.value == value) combo.Select(row);
        }
        OnStore([combo, &entries, &value, keepUnlisted] {
            const auto row = combo.Selection();
            if (row || !keepUnlisted) value = entries[row.value_or(0)].value;
        });
    }

    // The buttons show while the paging box is checked. A value that no button stands for, as a
    // project file may hold, gives the tool no paging option, and so it shows as none: an OK that
    // leaves it so stores none, and never a paging that the user did not choose.
    template <typename Paging, size_t kCount>
    void BindPaging(const RadioButton<Paging> (&buttons)[kCount], Paging& paging, bool preselect) {
        const bool known =
            std::ranges::find(buttons, paging, &RadioButton<Paging>::value) != std::end(buttons);
        Item(IDC_PAGING).Check(known);
        const Paging checked = known ? paging : preselect ? buttons[0].value : Paging::None;
        for (const auto& [value, id] : buttons) {
            // Unchecking them all would leave the group without a tab stop.
            if (checked != Paging::None) Item(id).Check(value == checked);
            Follow(IDC_PAGING, [button = Item(id)](bool on) { button.Show(on); });
        }
        OnStore([this, &buttons, &paging] {
            paging = Paging::None;
            for (const auto& [value, id] : buttons) {
                if (Item(IDC_PAGING).IsChecked() && Item(id).IsChecked()) paging = value;
            }
        });
    }

    Settings settings_;

private:
    bool OnOk() final {
        if (!SettingsDialog::OnOk()) return false;
        stored_ = settings_;
        return true;
    }

    std::optional<Settings>& stored_;
};

class HexConverterDialog final : public UtilityDialog<HexConverterSettings> {
public:
    explicit HexConverterDialog(std::optional<HexConverterSettings>& stored)
        : UtilityDialog("QHEXEDIT", stored) {}

private:
    void OnInit() override {
        // A project file may name a format that the list lacks: an OK must not turn it into another.
        BindCombo(IDC_QHEX_FORMAT, kHexFormats, settings_.format, /*keepUnlisted=*/true);
        BindFlag(IDC_QHEX_NO_HEADER, settings_.noHeader);
        BindFlag(IDC_QHEX_INCREASING, settings_.increasingAddresses);
        BindText(IDC_QHEX_START, settings_.startAddress);
        BindText(IDC_QHEX_BIAS, settings_.bias);
        BindText(IDC_QHEX_ENTRY, settings_.entry);
        BindText(IDC_QHEX_BYTES_PER_LINE, settings_.bytesPerLine);
        BindOptionalText({IDC_QHEX_HEADER_CHECK, IDC_QHEX_HEADER, "Wrong Header String "},
                         settings_.headerString);
        BindOutputFile(settings_.outputFile, " Wrong Output File");
        BindPagingStyle();
        BindList(IDC_QHEX_SEGMENTS, IDC_ITEM_REMOVE, settings_.segments);
        AddTypedItems(IDC_QHEX_ADD, IDC_QHEX_SEGMENTS);

        const RECT window = WindowRect(Handle());
        FoldAdvanced({Width(window), Height(window) / 5 * 2});
    }

    void BindPagingStyle() {
        Item(IDC_PAGING).Check(settings_.paging != PagingStyle::None);
        Follow(IDC_PAGING, [this](bool on) { Item(IDC_QHEX_PAGING_STYLE).Show(on); });
        BindCombo(IDC_QHEX_PAGING_STYLE, kHexPagingStyles, settings_.paging, /*keepUnlisted=*/false);
        OnStore([this] {
            if (!Item(IDC_PAGING).IsChecked()) settings_.paging = PagingStyle::None;
        });
    }
};

class AbsListerDialog final : public UtilityDialog<AbsListerSettings> {
public:
    explicit AbsListerDialog(std::optional<AbsListerSettings>& stored) : UtilityDialog("QLABSEDIT", stored) {}

private:
    void OnInit() override {
        BindFlag(IDC_QLABS_LIBRARIES, settings_.processLibraries);
        BindFlag(IDC_VERBOSE, settings_.verbose);
        BindFlag(IDC_QLABS_PROJECT_ONLY, settings_.projectDirectoryOnly);
        BindPaging(kListerPagingStyles, settings_.paging, /*preselect=*/IsConfigured());
        BindText(IDC_QLABS_LISTING_EXTENSION, settings_.listingExtension);
        BindText(IDC_QLABS_ABSOLUTE_EXTENSION, settings_.absoluteExtension);
        BindText(IDC_QLABS_DIRECTORY, settings_.listingDirectory);
        On(IDC_QLABS_BROWSE, BN_CLICKED, [this] { BrowseForPathControl(Item(IDC_QLABS_DIRECTORY)); });
    }
};

class Ieee695Dialog final : public UtilityDialog<Ieee695Settings> {
public:
    explicit Ieee695Dialog(std::optional<Ieee695Settings>& stored) : UtilityDialog("QV695EDIT", stored) {}

private:
    void OnInit() override {
        BindFlag(IDC_QV695_VERSION4, settings_.version4);
        BindFlag(IDC_QV695_OLD_FORMAT, settings_.oldFormat);
        BindFlag(IDC_REVERSE_BIT_FIELDS, settings_.reverseBitFields);
        BindFlag(IDC_VERBOSE, settings_.verbose);
        BindPaging(kPagingModes, settings_.paging, /*preselect=*/!IsConfigured());
        BindOutputFile(settings_.outputFile, kNoOutputName);
        // The model is read from the project file alone; the record that OK builds has none.
        OnStore([this] { settings_.model.clear(); });

        settings_.dataPaging = settings_.dataPaging && TargetPagedData();
        BindFlag(IDC_QV695_DATA_PAGING, settings_.dataPaging);
        Item(IDC_QV695_DATA_PAGING).Show(TargetPagedData());
    }
};

class DwarfConverterDialog final : public UtilityDialog<DwarfConverterSettings> {
public:
    explicit DwarfConverterDialog(std::optional<DwarfConverterSettings>& stored)
        : UtilityDialog("QVDWFEDIT", stored) {}

private:
    void OnInit() override {
        BindFlag(IDC_QVDWF_LOCATIONS, settings_.locationInformation);
        BindFlag(IDC_QVDWF_DUPLICATE_HEADERS, settings_.duplicateHeaders);
        BindFlag(IDC_QVDWF_STACK_OFFSET, settings_.stackOffset);
        BindFlag(IDC_REVERSE_BIT_FIELDS, settings_.reverseBitFields);
        BindFlag(IDC_VERBOSE, settings_.verbose);
        BindPaging(kPagingModes, settings_.paging, /*preselect=*/false);
        BindText(IDC_QVDWF_BANK_START, settings_.bankStart);
        BindText(IDC_QVDWF_BANK_SHIFT, settings_.bankShift);
        BindOutputFile(settings_.outputFile, kNoOutputName);
    }
};

}  // namespace

void EditObjInspectorOptions(HWND owner, ObjInspectorStep& step) {
    ObjInspectorDialog{step}.Edit(owner);
}

void EditHexConverterOptions(HWND owner, std::optional<HexConverterSettings>& settings) {
    HexConverterDialog{settings}.Edit(owner);
}

void EditAbsListerOptions(HWND owner, std::optional<AbsListerSettings>& settings) {
    AbsListerDialog{settings}.Edit(owner);
}

void EditIeee695Options(HWND owner, std::optional<Ieee695Settings>& settings) {
    Ieee695Dialog{settings}.Edit(owner);
}

void EditDwarfConverterOptions(HWND owner, std::optional<DwarfConverterSettings>& settings) {
    DwarfConverterDialog{settings}.Edit(owner);
}

}  // namespace vurl
