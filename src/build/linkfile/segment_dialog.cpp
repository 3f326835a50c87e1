/*
 * Edits one segment in a dialog whose tables tie control ids to members. OnInit fills the controls
 * and grays those that do not apply, OnCommand keeps conflicting entries apart while the user
 * works, and OnOk runs its checks before it writes to segment_. Graying carries meaning here,
 * because OnOk stores an empty text for a grayed field. AskSegment returns the edited copy after
 * OK.
 */
#include "build/linkfile/segment_dialog.h"

#include <algorithm>
#include <utility>

#include "build/linkfile/link_dialog.h"
#include "build/linkfile/link_lines.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "resources/link_file.h"

namespace vurl {
namespace {

using Segment = SegmentDefinition;

// The one product whose existing segments show the Physical Relocation box.
constexpr std::string_view kRelocatingProduct = "VurlCPU12X";

// OnInit loads by this table, and OnOk checks and stores by it, so one entry connects a control in
// both directions. The page has no entry and passes through unchanged.
constexpr std::pair<int, std::string Segment::*> kTextFields[] = {
    {IDC_SEG_INPUT, &Segment::input},
    {IDC_SEG_AFTER_NAME, &Segment::after},
    {IDC_SEG_PHYSICAL, &Segment::physicalAddress},
    {IDC_SEG_END, &Segment::endAddress},
    {IDC_SEG_LOGICAL, &Segment::logicalAddress},
    {IDC_SEG_MAX_SIZE, &Segment::maxSize},
    {IDC_SEG_FILL, &Segment::fill},
    {IDC_SEG_NAME, &Segment::name},
    {IDC_SEG_SPACE, &Segment::space},
    {IDC_SEG_ALIGNMENT, &Segment::alignment},
    {IDC_SEG_DATA_SHIFT, &Segment::dataShift},
    {IDC_SEG_BANK_SIZE, &Segment::bankSize},
};

constexpr std::pair<int, bool Segment::*> kFlagBoxes[] = {
    {IDC_SEG_EXPANDABLE, &Segment::expandable},
    {IDC_SEG_ROOT, &Segment::root},
    {IDC_SEG_RELOCATION, &Segment::physicalRelocation},
    {IDC_SEG_CHECKSUM, &Segment::checksum},
    {IDC_SEG_NO_OUTPUT, &Segment::noOutput},
    {IDC_SEG_NO_OVERLAY_CHECK, &Segment::noOverlayCheck},
};

// In the order in which they are written.
constexpr std::pair<int, char> kInitializationBoxes[] = {
    {IDC_SEG_INITIALIZE, 'd'}, {IDC_SEG_NO_INITIALIZE, 'b'}, {IDC_SEG_DATA_HOST, 't'},
    {IDC_SEG_SHARED, 's'},     {IDC_SEG_CHECKSUM_MARK, 'k'},
};

// Grayed when the user places the segment after another one.
constexpr int kAddressFields[] = {IDC_SEG_PHYSICAL, IDC_SEG_END, IDC_SEG_LOGICAL};

constexpr std::string_view kBothQuotes =
    "A value that holds a blank or begins with a quote mark cannot hold both ' and \" in a link file";

// A field that is grayed gives no option; whatever has no control stays as it came.
class SegmentDialog : public LinkDialog {
public:
    // Works on a copy. Only a missing segment counts as new; an empty definition that is passed in
    // does not.
    SegmentDialog(const StringList& linkFile, const std::optional<Segment>& segment)
        : LinkDialog("LKFSEG"),
          linkFile_(linkFile),
          segment_(segment.value_or(Segment{})),
          isNew_(!segment) {}

    const Segment& Result() const { return segment_; }

private:
    void OnInit() override {
        List(IDC_SEG_INPUT).SetEntries(SegmentInputs(linkFile_));
        List(IDC_SEG_SPACE).SetEntries(SegmentSpaces(linkFile_));
        for (const auto& [id, field] : kTextFields) Item(id).SetText(segment_.*field);
        for (const auto& [id, field] : kFlagBoxes) Item(id).Check(segment_.*field);
        for (const auto& [id, letter] : kInitializationBoxes) {
            Item(id).Check(segment_.initialization.find(letter) != std::string::npos);
        }

        // The states are worked out after the texts are set, because HasText asks the controls.
        const bool after = HasText(IDC_SEG_AFTER_NAME);
        Item(IDC_SEG_AFTER).Check(after);
        Item(IDC_SEG_AFTER_NAME).Enable(after);
        // An address that came along with an "after" segment stays enabled, since graying it would
        // drop it on OK. The fill value below is kept in the same way when there is no maximum
        // size.
        for (const int id : kAddressFields) Item(id).Enable(!after || HasText(id));
        Item(IDC_SEG_FILL).Enable(HasText(IDC_SEG_MAX_SIZE) || HasText(IDC_SEG_FILL));
        const bool banked = HasText(IDC_SEG_BANK_SIZE);
        Item(IDC_SEG_BANKS_ON).Check(banked);
        Item(IDC_SEG_BANKS_OFF).Check(!banked);
        Item(IDC_SEG_BANK_SIZE).Enable(banked);
        // Hiding the box does not lose the flag: it was checked from the segment above, and OnOk
        // reads it whether it is shown or not.
        Item(IDC_SEG_RELOCATION).Show(isNew_ || AppTitle() == kRelocatingProduct);
    }

    void OnCommand(int id, int notification) override {
        if (notification == EN_CHANGE) OnTextChange(id);
        if (notification == BN_CLICKED) OnClick(id);
    }

    void OnTextChange(int id) const {
        if (id == IDC_SEG_MAX_SIZE) Item(IDC_SEG_FILL).Enable(HasText(id));
        // A physical start and an end exclude each other, so text in one empties the other.
        // Emptying an edit field reports a change as well; the HasText test keeps that second
        // change from wiping out what was just typed.
        if (id == IDC_SEG_PHYSICAL && HasText(id)) Item(IDC_SEG_END).SetText("");
        if (id == IDC_SEG_END && HasText(id)) Item(IDC_SEG_PHYSICAL).SetText("");
    }

    void OnClick(int id) const {
        switch (id) {
            case IDC_SEG_BANKS_ON:
            // The size is grayed and not erased, so switching banks back on brings it back. If
            // banks are off at OK, an empty size is stored.
            case IDC_SEG_BANKS_OFF: Item(IDC_SEG_BANK_SIZE).Enable(id == IDC_SEG_BANKS_ON); break;
            case IDC_SEG_INITIALIZE:
                // Initialize excludes the other two boxes, but those two may be checked together.
                Item(IDC_SEG_NO_INITIALIZE).Check(false);
                Item(IDC_SEG_SHARED).Check(false);
                break;
            case IDC_SEG_NO_INITIALIZE:
            case IDC_SEG_SHARED: Item(IDC_SEG_INITIALIZE).Check(false); break;
            case IDC_SEG_AFTER: PlaceAfterSegment(Item(id).IsChecked()); break;
            default: break;
        }
    }

    // Unlike OnInit, this grays the address fields even when they hold text, so choosing "after"
    // drops those addresses on OK. Their text stays visible and counts again if the box is
    // cleared.
    void PlaceAfterSegment(bool after) const {
        if (after) {
            List(IDC_SEG_AFTER_NAME).SetEntries(SegmentNames(linkFile_));
            List(IDC_SEG_AFTER_NAME).Select(0);
        }
        Item(IDC_SEG_AFTER_NAME).Enable(after);
        for (const int id : kAddressFields) Item(id).Enable(!after);
    }

    bool OnOk() override {
        // The checks stop at the first failure, so the user gets one message at a time and
        // segment_ is still unchanged.
        if (IsMissing(IDC_SEG_BANK_SIZE, " Missing Bank Size ") ||
            IsMissing(IDC_SEG_AFTER_NAME, " Missing (After) Segment name ") ||
            IsMissing(IDC_SEG_INPUT, " Missing Input Spec ") ||
            std::ranges::any_of(kTextFields, [this](const auto& field) {
                return HoldsComment(field.first) || HoldsBothQuotes(field.first);
            })) {
            return false;
        }
        for (const auto& [id, field] : kTextFields)
            segment_.*field = Item(id).IsEnabled() ? Trim(Item(id).Text()) : "";
        for (const auto& [id, field] : kFlagBoxes) segment_.*field = Item(id).IsChecked();
        ReadInitialization();
        return true;
    }

    // Such a value would be written in quotes of one kind, which the other would end too early.
    bool HoldsBothQuotes(int id) const {
        // The trimmed text is tested because that is what OnOk stores. A grayed field is passed
        // over, as its text will not be written.
        if (!Item(id).IsEnabled() || CanBeWritten(Trim(Item(id).Text()))) return false;
        VurlBeep();
        VurlError(kBothQuotes);
        Item(id).Focus();
        return true;
    }

    // Letters with a box are taken out and the checked ones put back in front, in table order;
    // letters without a box stay behind them. With "xtd" held and the boxes for 'd' and 'k'
    // checked, "x" remains and the result is "dkx".
    void ReadInitialization() {
        std::string letters;
        for (const auto& [id, letter] : kInitializationBoxes) {
            std::erase(segment_.initialization, letter);
            if (Item(id).IsChecked()) letters += letter;
        }
        segment_.initialization.insert(0, letters);
    }

    // A reference, read again when the user checks the "after" box, so the lines must outlive the
    // dialog.
    const StringList& linkFile_;
    Segment segment_;
    bool isNew_;
};

}  // namespace

std::optional<SegmentDefinition> AskSegment(HWND owner, const StringList& linkFile,
                                            const std::optional<SegmentDefinition>& segment) {
    SegmentDialog dialog{linkFile, segment};
    if (!dialog.RunModal(owner)) return std::nullopt;
    // Result refers into the local dialog; the optional returned takes its copy before the dialog
    // is destroyed.
    return dialog.Result();
}

}  // namespace vurl
