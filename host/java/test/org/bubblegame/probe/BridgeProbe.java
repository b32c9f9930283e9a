package org.bubblegame.probe;

/**
 * Drives the engine's Java bridge from a thread that native code starts and attaches itself,
 * the situation of the engine thread on a device. Its library (libbridge_probe) is built from
 * the same bridge code as the game library.
 */
public final class BridgeProbe {
    static {
        System.loadLibrary("bridge_probe");
    }

    /** What a call that gave no answer reports in the results. */
    public static final int NO_ANSWER = Integer.MIN_VALUE;

    private BridgeProbe() {}

    /**
     * Runs a fixed series of host calls on a new native thread and answers one result per call
     * (int results, NO_ANSWER for none, 1/0 for void calls that did or did not go through).
     */
    public static native int[] callsFromNativeThread();

    public static int twice(int value) {
        return 2 * value;
    }

    public static int fails(int value) {
        throw new IllegalStateException("thrown on purpose by the bridge probe");
    }
}
