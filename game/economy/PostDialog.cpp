#include <string>

#include "engine/components/Renderer.h"
#include "engine/components/TextMesh.h"
#include "engine/core/Engine.h"
#include "game/economy/Photos.h"
#include "game/native/FacebookManager.h"
#include "game/wardrobe/Stages.h"

namespace game {

using engine::Engine;

namespace {

constexpr const char* kDialog = "PostHolder(Clone)";
constexpr float kWrapBound = 5;

// While the keyboard is open the text field and the post button take no taps, and the text
// and the edit button are dimmed.
void SetDialogOpen(GameObject& dialog, bool open) {
    Transform& t = dialog.transform();
    for (int i : {0, 2})
        t.GetChild(i).gameObject().GetComponent<engine::BoxCollider>()->enabled = open;
    const Color tint = open ? Color::white() : Color(0.26f, 0.26f, 0.26f, 0.26f);
    for (int i : {3, 4})
        t.GetChild(i).gameObject().GetComponent<engine::Renderer>()->material()->setColor(tint);
}

engine::TextMesh& PostTextMesh(GameObject& dialog) {
    return *dialog.transform().GetChild(3).gameObject().GetComponent<engine::TextMesh>();
}

// Sizes tried for a post that does not fit its field, largest first; below the last the mesh's
// own limit shrinks it further.
constexpr float kSizeStep = 0.95f, kSmallestSize = 0.3f;

// The block's height as laid out, before the mesh's height limit shrinks it.
float LaidOutHeight(engine::TextMesh& mesh) {
    const float limit = mesh.maxHeight;
    mesh.maxHeight = 0;
    const float height = mesh.bounds().size.y;
    mesh.maxHeight = limit;
    return height;
}

}  // namespace

void Photos::showPostDialog() {
    postText = engine::RefTo(engine::Instantiate(*postHolder));
    PostTextMesh(*postText).text = "";
    keyboardText = "";
}

void Photos::OpenPostKeyboard() {
    openKeyboard = true;
    SetDialogOpen(*engine::Find(kDialog), false);
    WritePostDescription();
}

void Photos::WritePostDescription() {
    if (openKeyboard)
        keyBoard = Engine::current().services.keyboard->Open(keyboardText, false);
}

void Photos::PollPostKeyboard() {
    engine::TouchKeyboardSession& k = *keyBoard;
    if (k.active)
        ShowPostText(k.text);
    if (!(k.done || k.wasCanceled || !k.active))
        return;
    // A cancel keeps what was typed.
    keyboardText = k.text;
    keyBoard.reset();
    host_->Invoke("PostaviText", 0.001f);
    SetDialogOpen(*engine::Find(kDialog), true);
}

void Photos::PostaviText() {
    // Cleared first, so a dialog gone meanwhile cannot leave the next one's field locked.
    openKeyboard = false;
    if (!postText)
        return;
    ShowPostText(keyboardText);
}

void Photos::ShowPostText(const std::string& text) {
    engine::TextMesh& mesh = PostTextMesh(*postText);
    const float room = mesh.maxHeight * mesh.transform().lossyScale().y;
    // Wrapped at each size as it will be drawn, so a long post fills the field's width in
    // smaller lines instead of shrinking as one narrow column.
    for (float size = 1;; size *= kSizeStep) {
        mesh.characterSize = size;
        mesh.text = WrapKeyboardText(text, mesh, kWrapBound);
        if (!(room > 0) || LaidOutHeight(mesh) <= room || size * kSizeStep < kSmallestSize)
            return;
    }
}

void Photos::CloseDialog() {
    // The keyboard goes with the dialog it writes into, keeping what was typed, so no later
    // frame polls a field that is gone.
    if (keyBoard) {
        keyBoard->active = false;
        keyboardText = keyBoard->text;
        keyBoard.reset();
    }
    openKeyboard = false;
    engine::Destroy(engine::Find(kDialog));
}

void Photos::PostButtonPressed() {
    CloseDialog();
    // The manager's posting is empty; a real one may take the shared picture and the text.
    engine::Find("FacebookManager")
        ->GetComponent<FacebookManager>()
        ->SharePost(keyboardText, "Screenshot" + std::to_string(countScreenshot));
    stages_->button_Store_3->gameObject().SetActive(true);
}

void Photos::EditPostPressed() {
    CloseDialog();
    Poruka();
}

std::string Photos::WrapKeyboardText(const std::string& text, engine::TextMesh& mesh, float bound) {
    std::string line, result;
    size_t start = 0;
    for (;;) {
        // Two blanks in a row give an empty word, which counts like any other.
        const size_t blank = text.find(' ', start);
        const std::string word = text.substr(start, blank - start);
        line += word + " ";
        mesh.text = line;
        // A word that starts a line is not measured alone, so an overlong one stays put.
        if (mesh.bounds().size.x / 2 > bound) {
            line = word + " ";
            result += "\n" + word + " ";
        } else {
            result += word + " ";
        }
        if (blank == std::string::npos)
            return result;
        start = blank + 1;
    }
}

void Photos::Poruka() {
    stages_->button_Store_3->gameObject().SetActive(false);
}

}  // namespace game
