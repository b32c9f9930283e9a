package org.bubblegame;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The bridge class whose static methods the game library calls. This desktop stand-in does
 * nothing platform-specific: it answers values from a table and keeps what it was sent, so a
 * test can check the library's side of the boundary. The library may call from any thread.
 */
public final class CJni {
    private static final Map<Integer, Integer> values = new HashMap<>();
    private static final List<Integer> messages = new ArrayList<>();
    private static final List<String> logLines = new ArrayList<>();
    private static final List<String[]> events = new ArrayList<>();

    private CJni() {}

    /** A device value: 1 tall screen (1 = tall), 3 device language index. 0 when not set. */
    public static synchronized int cocosGetValue(int id) {
        return values.getOrDefault(id, 0);
    }

    /** A request by message code: adverts, rewarded videos, rating, purchases. */
    public static synchronized void cocosSendMessage(int code) {
        messages.add(code);
    }

    public static synchronized void logString(String text) {
        logLines.add(text);
        System.out.println("[game] " + text);
    }

    public static synchronized void onEventNew(String name, String params) {
        events.add(new String[] {name, params});
    }

    public static synchronized void setValue(int id, int value) {
        values.put(id, value);
    }

    public static synchronized List<Integer> messages() {
        return new ArrayList<>(messages);
    }

    public static synchronized List<String> logLines() {
        return new ArrayList<>(logLines);
    }

    /** Each event as {name, params}. */
    public static synchronized List<String[]> events() {
        return new ArrayList<>(events);
    }
}
