/*
 * Loads the policy text in the background and puts it into a panel that starts hidden. Start hides
 * the panel, sets the title and launches LoadPolicy, which waits for the resource, lets ReadPolicy
 * collect its entries into three strings and then copies these to the labels. The link and mail
 * actions read the same strings, so they have their targets only once the loading has succeeded.
 */
#include "game/native/PrivacyPolicyLoader.h"

#include <pugixml.hpp>

#include "engine/core/Engine.h"
#include "engine/resources/TextAsset.h"

namespace game {

namespace {

// All text inside the element, nested elements included, in document order. Walked without
// recursion: the resource may nest elements as deep as it likes.
std::string WholeText(const pugi::xml_node& node) {
    std::string out;
    // For "x<b>y</b>z" inside the node the walk visits x, b, y and z and returns "xyz"; a node
    // without children gives an empty text.
    pugi::xml_node cur = node.first_child();
    while (cur) {
        if (cur.type() == pugi::node_pcdata || cur.type() == pugi::node_cdata)
            out += cur.value();
        // An element without children is not entered; the walk goes on to its sibling.
        if (cur.type() == pugi::node_element && cur.first_child()) {
            cur = cur.first_child();
            continue;
        }
        // Climbs until some ancestor has a next sibling. Stopping at node itself is essential:
        // otherwise the walk would run on into the text that follows the element.
        while (cur != node && !cur.next_sibling())
            cur = cur.parent();
        if (cur == node)
            break;
        cur = cur.next_sibling();
    }
    return out;
}

}  // namespace

PrivacyPolicyLoader::State& PrivacyPolicyLoader::state() {
    return engine::ProgramState<State>();
}

void PrivacyPolicyLoader::Awake() {
    engine::Ref<PrivacyPolicyLoader>& instance = state().instance;
    // One loader a scene: a second one takes itself away.
    if (instance && instance.get() != this)
        engine::Destroy(gameObject());
    instance = engine::RefTo(*this);
}

void PrivacyPolicyLoader::Start() {
    DisablePanel();
    privacyPolicyTitleText->text = "Privacy Policy";
    StartCoroutine(LoadPolicy(), "LoadPolicy");
}

void PrivacyPolicyLoader::ShowPanel(bool shown) {
    // All three change together, because a panel that is merely transparent would still catch
    // clicks.
    privacyPanel->alpha = shown ? 1.0f : 0.0f;
    privacyPanel->blocksRaycasts = shown;
    privacyPanel->interactable = shown;
    block->SetActive(shown);
}

void PrivacyPolicyLoader::DisablePanel() {
    ShowPanel(false);
}

void PrivacyPolicyLoader::EnablePanel() {
    ShowPanel(true);
}

void PrivacyPolicyLoader::Open(const std::string& link) {
    // The shell passes on web and mail links only, whatever the resource holds.
    if (!engine::Engine::current().services.shell->OpenURL(link))
        engine::Debug::Log("Privacy policy: not a web or mail link, not opened");
}

void PrivacyPolicyLoader::GoToSitePrivacyPolicy() {
    Open(linkPrivacyPolicy);
}

void PrivacyPolicyLoader::GoToEmail() {
    Open("mailto:" + emailPrivacyPolicy);
}

bool PrivacyPolicyLoader::ReadPolicy(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str()) || !doc.document_element())
        return false;
    // Only direct children of the root named "string" are considered, and entries with other names
    // are ignored.
    for (const pugi::xml_node& entry : doc.document_element().children("string")) {
        const std::string name = entry.attribute("name").value();
        if (name == "privacy_policy_link_text") {
            // An entry without its link keeps the link read so far.
            if (const pugi::xml_node a = entry.child("a"))
                linkPrivacyPolicy = WholeText(a);
        } else if (name == "name_of_account" || name == "privacy_policy_body_text") {
            // Account name and body are joined in document order, with nothing between them. As
            // the text is appended, reading a second document would add to the first.
            textPrivacyPolicy += WholeText(entry);
        } else if (name == "email") {
            emailPrivacyPolicy += WholeText(entry);
        }
    }
    return true;
}

engine::Routine PrivacyPolicyLoader::LoadPolicy() {
    auto request = engine::Engine::current().resources.LoadAsync("privacy_policy");
    co_await request;
    // The cast gives null both when nothing was loaded and when the resource is of another type,
    // so both cases end with the message below.
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(request->asset);
    if (!asset) {
        engine::Debug::Log("Privacy policy: the resource privacy_policy is missing");
        co_return;
    }
    // On failure the routine ends before the labels are touched.
    if (!ReadPolicy(asset->text)) {
        engine::Debug::Log("Privacy policy: the resource privacy_policy is not well-formed XML");
        co_return;
    }
    privacyPolicyLink->text = linkPrivacyPolicy;
    privacyPolicyText->richText = true;
    privacyPolicyText->text = textPrivacyPolicy;
    privacyPolicyEmail->text = emailPrivacyPolicy;
    // Hidden and shown again over a few frames, so the holder lays out the new texts.
    contentHolder->SetActive(false);
    // One step a frame after the first hiding: shown, hidden, shown. The last value must be true,
    // or the content would stay hidden.
    for (bool shown : {true, false, true}) {
        co_await engine::NextFrame{};
        contentHolder->SetActive(shown);
    }
}

void PrivacyPolicyLoader::DeclareMethods(engine::MethodTable& t) {
    using P = PrivacyPolicyLoader;
    // These texts are the names the methods are called by, so they must stay the same when a
    // method is renamed.
    t.Method("EnablePanel", &P::EnablePanel);
    t.Method("DisablePanel", &P::DisablePanel);
    t.Method("GoToSitePrivacyPolicy", &P::GoToSitePrivacyPolicy);
    t.Method("GoToEmail", &P::GoToEmail);
}

}  // namespace game
