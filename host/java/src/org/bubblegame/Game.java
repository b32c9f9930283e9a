package org.bubblegame;

/**
 * The host's view of the game library: the native methods the host calls when something it
 * does for the game has happened. Loading this class loads the library: from the path in the
 * system property "bubblegame.library" when given, otherwise libgame from java.library.path.
 */
public final class Game {
    static {
        String path = System.getProperty("bubblegame.library");
        if (path != null && !path.isEmpty()) {
            System.load(path);
        } else {
            System.loadLibrary("game");
        }
    }

    private Game() {}

    /** A rewarded video was watched to the end. */
    public static native void sendVideoWatched();

    /** Whether a rewarded video can be shown now: 1 = ready, anything else = not ready. */
    public static native void sendVideoStatus(int status);

    /** A product was paid for; the game delivers it on its next tick. */
    public static native void notifyItemBought(int productId);

    public static native void sendOfferwallStatus(int status);

    public static native void notifyShowOurBigAd();
}
