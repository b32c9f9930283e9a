import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Loads the game library in a real JVM and checks both directions of the JNI boundary: the
 * library finds and calls the host's CJni, and the host's calls into Game arrive.
 *
 * The host classes are loaded by a class loader of their own (directories in the system
 * property "host.classes"), not from the class path: like on a device, a thread that native
 * code attaches only sees the system class loader, so the library must keep what it looked up
 * at load time.
 */
public final class SmokeTest {
    private static int passed;
    private static int failed;

    private static void check(boolean ok, String what) {
        if (ok) {
            ++passed;
            System.out.println("ok   " + what);
        } else {
            ++failed;
            System.out.println("FAIL " + what);
        }
    }

    private static Object call(Class<?> cls, String name, Object... args) throws Exception {
        for (Method method : cls.getMethods()) {
            if (method.getName().equals(name) && method.getParameterCount() == args.length) {
                return method.invoke(null, args);
            }
        }
        throw new NoSuchMethodException(cls.getName() + "." + name);
    }

    @SuppressWarnings("unchecked")
    private static List<String> logLines(Class<?> cjni) throws Exception {
        return (List<String>) call(cjni, "logLines");
    }

    @SuppressWarnings("unchecked")
    private static List<String[]> events(Class<?> cjni) throws Exception {
        return (List<String[]>) call(cjni, "events");
    }

    public static void main(String[] args) throws Exception {
        List<URL> urls = new ArrayList<>();
        for (String dir : System.getProperty("host.classes", "").split(File.pathSeparator)) {
            if (!dir.isEmpty()) urls.add(new File(dir).toURI().toURL());
        }
        ClassLoader hostLoader =
                new URLClassLoader(urls.toArray(new URL[0]), SmokeTest.class.getClassLoader());
        Class<?> cjni = Class.forName("org.bubblegame.CJni", true, hostLoader);
        check(cjni.getClassLoader() == hostLoader, "host classes are off the system class path");

        // Loading Game loads libgame; its JNI_OnLoad reports through CJni.logString.
        Class<?> game = Class.forName("org.bubblegame.Game", true, hostLoader);
        check(logLines(cjni).contains("game library loaded"),
                "the library called CJni.logString while loading");

        // The host's callbacks, from the host's main thread and from another host thread.
        call(game, "sendVideoStatus", 1);
        call(game, "sendVideoWatched");
        call(game, "notifyItemBought", 17);
        call(game, "sendOfferwallStatus", 3);
        call(game, "notifyShowOurBigAd");
        Thread hostThread = new Thread(() -> {
            try {
                call(game, "notifyItemBought", 17);
                call(game, "notifyItemBought", -5);
                call(game, "sendVideoStatus", 2);
            } catch (Exception e) {
                throw new RuntimeException(e);
            }
        });
        final Throwable[] hostThreadError = new Throwable[1];
        hostThread.setUncaughtExceptionHandler((t, e) -> hostThreadError[0] = e);
        hostThread.start();
        hostThread.join();
        check(hostThreadError[0] == null, "native methods of Game accept calls from a host thread");

        // The bridge on a thread the library attaches itself. The probe's "fails" method throws
        // on purpose; the bridge prints its stack trace and carries on.
        Class<?> probe = Class.forName("org.bubblegame.probe.BridgeProbe", true, hostLoader);
        call(cjni, "setValue", 7, 42);
        final int noAnswer = Integer.MIN_VALUE;
        int[] expected = {42, noAnswer, noAnswer, noAnswer, 42, 1, 1, 0};
        for (int round = 1; round <= 2; ++round) {
            int[] results = (int[]) call(probe, "callsFromNativeThread");
            check(Arrays.equals(results, expected),
                    "native-thread calls, round " + round + ": " + Arrays.toString(results));
        }
        long unicodeLines = logLines(cjni).stream()
                .filter(line -> line.equals("caf\u00e9 \ud83d\ude00 \ufffd")).count();
        check(unicodeLines == 2, "UTF-8 text reached Java intact, a stray byte replaced");
        long probeEvents = events(cjni).stream()
                .filter(e -> e[0].equals("a_probe") && e[1].equals("007@1")).count();
        check(probeEvents == 2, "analytics event with its parameter text reached CJni.onEventNew");

        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }
}
