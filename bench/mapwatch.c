/* Watches an X display for SECONDS: prints "map T" when a top-level window is mapped and
 * "damage T" for each burst of drawing on one, T the wall-clock time in seconds.
 * Usage: mapwatch SECONDS   (DISPLAY names the display) */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A window that closes while its damage is still being read leaves a damage handle that
 * the server has already freed: that error is expected and must not end the watch. */
static int ignore_error(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? atof(argv[1]) : 20;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "mapwatch: cannot open the display\n");
        return 1;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(d, &damage_event, &damage_error)) {
        fprintf(stderr, "mapwatch: no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_error);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    printf("ready %.6f\n", now());
    fflush(stdout);
    const double end = now() + seconds;
    const int fd = ConnectionNumber(d);
    while (now() < end) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == root) {
                printf("map %.6f\n", now());
                XDamageCreate(d, e.xmap.window, XDamageReportNonEmpty);
            } else if (e.type == damage_event + XDamageNotify) {
                XDamageNotifyEvent* de = (XDamageNotifyEvent*)&e;
                XDamageSubtract(d, de->damage, None, None);
                printf("damage %.6f\n", now());
            }
            fflush(stdout);
        }
        fd_set in;
        FD_ZERO(&in);
        FD_SET(fd, &in);
        struct timeval tv = {0, 50000};
        select(fd + 1, &in, NULL, NULL, &tv);
    }
    XCloseDisplay(d);
    return 0;
}
