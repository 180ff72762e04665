/*
 * Reads a template's JSON into a tree of nodes and builds live objects from it. Parse runs
 * ReadNode over the whole document, and ReadComponent loads each known component once as a trial.
 * Instantiate later walks the tree through Build and Make, which loads the real components,
 * logging the first instance's reads and replaying them for later ones. The nodes point into the
 * document, so the template keeps it alive.
 */
#include "platform/templates/Template.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/templates/DataFile.h"
#include "platform/templates/FieldReader.h"
#include "platform/templates/TemplateKind.h"

namespace holdout {
namespace {

std::string KnownTypes() {
    std::string list;
    for (const std::string& name : ComponentRegistry::Global().TypeNames()) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none" : list;
}

void ReadComponent(FieldReader& fields, TemplateNode& node) {
    TemplateComponent component;
    if (!fields.Require("type", component.type)) {
        // Marks the rest as read, so a missing type does not also bring an unknown field error for
        // the other members.
        fields.SkipAll();
        return;
    }
    component.kind = ComponentRegistry::Global().Find(component.type);
    if (!component.kind) {
        fields.Fail("type", "unknown component type '" + component.type + "' (known: " + KnownTypes() + ")");
        fields.SkipAll();
        return;
    }
    fields.Read("enabled", component.enabled);
    // A trial load finds every bad field now rather than at the first spawn.
    std::unique_ptr<Component> trial = component.kind->create();
    // The loader's reads also mark its fields, so the RejectUnread that follows reports only
    // members that nobody here asked for.
    if (component.kind->load) component.kind->load(*trial, fields);
    component.fields = &fields.object();
    component.path = fields.path();
    node.components.push_back(std::move(component));
}

// Only children are asked for a name and only the root for a kind, so a root name or a child kind
// is reported as an unknown field.
void ReadNode(FieldReader& fields, TemplateNode& node, bool root) {
    if (!root) fields.Require("name", node.name);
    if (root) fields.Read("kind", node.kind);
    fields.Read("tag", node.tag);
    fields.Read("layer", node.layer);
    fields.Read("active", node.active);
    fields.Read("position", node.position);
    fields.Read("rotation", node.rotation);
    fields.Read("scale", node.scale);
    fields.ReadRecords("components", [&](FieldReader& c) { ReadComponent(c, node); });
    fields.ReadRecords("children", [&](FieldReader& c) {
        node.children.emplace_back();
        ReadNode(c, node.children.back(), false);
    });
}

}  // namespace

Template::Template(std::string name, std::string file, std::shared_ptr<const nlohmann::json> document)
    : name_(std::move(name)), file_(std::move(file)), document_(std::move(document)) {}

std::optional<Template> Template::Parse(const std::string& text, std::string name, std::string file,
                                        std::vector<DataError>& errors) {
    std::shared_ptr<const nlohmann::json> document = ParseDataObject(text, file, errors);
    if (!document) return std::nullopt;
    Template result(std::move(name), file, document);
    FieldReader fields(*document, file, "", errors);
    ReadNode(fields, result.root_, true);
    fields.RejectUnread();
    // With 2 problems from earlier files in the list, this template passes if there are still 2.
    // RejectUnread has to run first, so that unknown fields count as well.
    if (!fields.ok()) return std::nullopt;
    return result;
}

GameObject& Template::Instantiate(Scene& scene, Vec2 position, float rotation) const {
    GameObject& root = scene.CreateObject(InstanceName());
    root.SetActive(false);
    Build(root, root_);
    if (!root_.kind.empty()) root.AddComponent<TemplateKind>(root_.kind);
    // Build has just set the template's own position and rotation; the caller's replace them,
    // while the template's scale stays. With [5, 0] in the file and (2, 3) passed in, the root
    // stands at (2, 3).
    root.transform().SetLocalPosition(position);
    root.transform().SetLocalRotation(rotation);
    root.SetActive(root_.active);
    return root;
}

std::unique_ptr<Component> Template::Make(const TemplateComponent& entry) const {
    std::unique_ptr<Component> component = entry.kind->create();
    if (entry.kind->load) {
        std::vector<DataError> errors;
        FieldReader fields(*entry.fields, file_, entry.path, errors);
        // The first instance's reads are kept for the next: the check at start-up records none.
        if (entry.readsKept) {
            fields.ReplayFrom(entry.reads);
        } else {
            fields.RecordInto(entry.reads);
        }
        entry.kind->load(*component, fields);
        // The log holds typed reads only: what a loader gets through Take or ReadRecords comes
        // from the document on each build.
        entry.readsKept = true;
        // The file was checked when read; a loader that depends on the running game may still refuse.
        for (const DataError& e : errors) Log::Error(e.Describe());
    }
    component->SetEnabled(entry.enabled);
    return component;
}

void Template::Build(GameObject& object, const TemplateNode& node) const {
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalRotation(node.rotation);
    object.transform().SetLocalScale(node.scale);
    for (const TemplateComponent& entry : node.components) object.AddComponent(Make(entry));
    for (const TemplateNode& child : node.children) {
        GameObject& c = object.scene().CreateObject(child.name, &object.transform());
        // A child may be switched on before its components exist, since the root above it stays
        // inactive until Instantiate has finished building.
        c.SetActive(child.active);
        Build(c, child);
    }
}

}  // namespace holdout
