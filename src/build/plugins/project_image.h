#pragma once

#include <functional>
#include <map>
#include <memory_resource>
#include <string_view>

#include "project/model/project.h"
#include "vurl/project.h"

namespace vurl {

// What a project's records do not hold themselves.
struct ProjectSurroundings {
    bool isOpen = false;
    std::string_view parserFile;
    std::function<VurlItem(const ProjectScope&)> itemOfScope;
    std::function<VurlItem(const ProjectListNode&)> itemOfNode;
};

// A project and the installed tools as the C records of vurl/project.h. It is a whole copy, so it
// stays good when the project changes or is closed while a plug-in works.
class ProjectImage {
public:
    ProjectImage(const ProjectRecord& project, ProjectSurroundings surroundings);

    const VurlProject* Get() const { return &image_; }

private:
    template <typename Record>
    Record* New(const Record& value, size_t extraBytes = 0);
    // Makes a record of each element, and links them in the same order.
    template <typename Record>
    const Record* Chain(const auto& elements, auto make);

    const char* Text(std::string_view text);
    const VurlStringList* Strings(const StringList& strings);
    const VurlDocument* Documents(const StringList& paths);
    const VurlToolOption* Options(const std::vector<ToolOption>& options);
    const VurlIncompatibleOption* IncompatibleOptions(const StringList& words);
    const VurlTool* Tools(const ToolList& tools);
    const VurlListNode* Nodes(const std::list<ProjectListNode>& nodes);
    const VurlFile* Files(const std::list<ProjectFile>& files, const VurlGroup* group);
    const VurlGroup* Groups(const std::list<ProjectGroup>& groups, const VurlGroup* parent);
    const VurlToolOverride* Overrides(const std::vector<ToolOverride>& overrides);
    const VurlTarget* Target(const TargetChoice& target);

    const VurlDebugInfoSettings* Settings(const DebugInfoSettings& settings);
    const VurlHexConverterSettings* Settings(const HexConverterSettings& settings);
    const VurlAbsListerSettings* Settings(const AbsListerSettings& settings);
    const VurlIeee695Settings* Settings(const Ieee695Settings& settings);
    const VurlDwarfConverterSettings* Settings(const DwarfConverterSettings& settings);

    void CopyNames(const ProjectRecord& project);
    void CopyLinkTools(const ProjectRecord& project);
    void CopySteps(const ProjectRecord& project);
    void CopyCommands(const ProjectRecord& project);

    ProjectSurroundings surroundings_;
    std::pmr::monotonic_buffer_resource memory_;
    std::map<const ToolDefinition*, const VurlTool*> tools_;
    VurlProject image_{};
};

}  // namespace vurl
