/*
 * Completes a Services bundle by giving each service pointer that is still null an in-process
 * implementation. Pointers already set stay as they are, so a second call changes nothing, and the
 * paths and platform are left alone.
 */
#include "engine/platform/Services.h"

#include "engine/platform/standin/MemoryStore.h"
#include "engine/platform/standin/PointsLedger.h"
#include "engine/platform/standin/Recorders.h"

namespace engine {

void Services::FillStandIns() {
    if (!store)
        store = std::make_shared<MemoryStore>();
    if (!web)
        web = std::make_shared<FakeWeb>();
    if (!host)
        host = std::make_shared<RecordingHost>();
    if (!cameras)
        cameras = std::make_shared<PatternCameras>(2);
    if (!keyboard)
        keyboard = std::make_shared<ScriptedKeyboard>();
    if (!shell)
        shell = std::make_shared<RecordingShell>();
    if (!offerWall)
        offerWall = std::make_shared<PointsLedger>();
}

}  // namespace engine
