// The library's JNI surface: JNI_OnLoad and the native methods of the host class
// org.bubblegame.Game. The package is the host application's; renaming it renames these symbols
// (and exports.map keeps exporting them as long as the class is still called Game).
#if __has_include(<jni.h>)

#include <jni.h>

#include "engine/services/JavaBridge.h"
#include "game/base/HostBridge.h"
#include "game/base/HostCallbacks.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JavaBridge::setJavaVM(vm);
    // Only this thread sees the application's class loader; the bridge keeps the class for the
    // engine thread and any thread it attaches later.
    engine::JavaBridge::preloadClass(game::kHostBridgeClass);
    game::hostLog("game library loaded");
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_org_bubblegame_Game_sendVideoWatched(JNIEnv*, jclass) {
    game::onHostVideoWatched();
}

JNIEXPORT void JNICALL Java_org_bubblegame_Game_sendVideoStatus(JNIEnv*, jclass, jint status) {
    game::onHostVideoStatus(status);
}

JNIEXPORT void JNICALL Java_org_bubblegame_Game_notifyItemBought(JNIEnv*, jclass, jint productId) {
    game::onHostItemBought(productId);
}

JNIEXPORT void JNICALL Java_org_bubblegame_Game_sendOfferwallStatus(JNIEnv*, jclass, jint status) {
    game::onHostOfferwallStatus(status);
}

JNIEXPORT void JNICALL Java_org_bubblegame_Game_notifyShowOurBigAd(JNIEnv*, jclass) {
    game::onHostShowOurBigAd();
}

}  // extern "C"

#endif
