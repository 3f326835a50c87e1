/*
 * Answers a click on a keyword of a link file by reading the arguments on that line, showing them
 * in a dialog, and putting the changed ones back. ClickedLine finds the arguments once and keeps
 * their range; the handlers parse them, ask, and compose the new text. Included groups are only
 * shown.
 */
#include "build/linkfile/hot_spots.h"

#include <algorithm>

#include "build/linkfile/link_lines.h"
#include "build/linkfile/list_dialogs.h"
#include "build/linkfile/segment_dialog.h"
#include "build/linkfile/symbol_dialog.h"
#include "frame/message_boxes.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

// The arguments of the clicked line, in its editor.
class ClickedLine {
public:
    ClickedLine(ScintillaControl control, Position keywordEnd) : control_(control) {
        // FindArguments works with offsets in the line, so the line's start is taken off the click
        // position here and added to the results below.
        const TextRange line = control.Line(control.LineOf(keywordEnd));
        const ArgumentRange found = FindArguments(control.View(line), keywordEnd - line.start);
        range_ = {line.start + static_cast<Position>(found.begin),
                  line.start + static_cast<Position>(found.end)};
        touchesKeyword_ = found.touchesKeyword;
    }

    std::string Arguments() const { return control_.Text(range_); }

    // The blank keeps the new arguments from running into the keyword when nothing stood between
    // them. The stored range is not updated, so this is for one use per click.
    void Rewrite(std::string_view arguments) const {
        control_.Replace(range_, CatStrings(touchesKeyword_ ? " " : "", arguments));
    }

private:
    ScintillaControl control_;
    TextRange range_;
    bool touchesKeyword_;
};

void ShowIncludedGroup(const ClickedLine& line) {
    const std::string arguments = line.Arguments();
    const auto& groups = CurrentProject().groups;
    const auto group = std::ranges::find(groups, IncludedGroupName(arguments), &ProjectGroup::name);
    // The search covers the project's top-level groups; a name not among them opens no dialog.
    if (group == groups.end()) return;
    StringList objects;
    for (const ProjectFile& file : group->files) objects.push_back(ObjectName(file.path));
    ShowGroupObjects(objects);
}

// A line without a word defines a new segment.
void EditLkfSegmentLine(const EditRecord& edit, const ClickedLine& line) {
    const std::string arguments = line.Arguments();
    // Parsed before the dialog opens, so a line that cannot be read is left as it stands, with a
    // warning.
    const auto segment = ParseSegment(arguments);
    if (!segment) {
        VurlWarning("Incorrect Segment definition ");
    } else if (const auto changed = AskSegment(edit.control.Handle(), edit.control.Lines(),
                                               Trim(arguments).empty() ? std::nullopt : segment)) {
        line.Rewrite(ComposeSegment(*changed));
    }
}

void EditLkfSymbolLine(const EditRecord& edit, const ClickedLine& line) {
    const auto symbol = ParseSymbol(line.Arguments());
    // An unreadable symbol line is passed over without a message, unlike a segment line.
    if (!symbol) return;
    if (const auto changed = AskSymbol(edit.control.Lines(), symbol)) line.Rewrite(ComposeSymbol(*changed));
}

}  // namespace

void LkfHotspotClick(const EditRecord& edit, std::string_view word, Position wordEnd) {
    const ClickedLine line{edit.control, wordEnd};
    if (word == "inc") {
        ShowIncludedGroup(line);
    } else if (word == "seg") {
        EditLkfSegmentLine(edit, line);
    } else if (word == "def") {
        EditLkfSymbolLine(edit, line);
    }
}

}  // namespace vurl
