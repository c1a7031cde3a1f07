/* tapframe: the time from a tap on an X window to the next frame drawn into it.
 *
 * Usage: tapframe WINDOW X Y [TIMEOUT_MS]
 *   Moves the pointer to X, Y (window coordinates), waits for quiet, then sends a press and
 *   a release of button 1 through XTest and prints the milliseconds from sending them to
 *   the first DAMAGE event on WINDOW, or "none" if nothing is drawn within TIMEOUT_MS
 *   (default 2000). Measured the same way for every program, whatever draws its frames.
 * Build: cc -O2 tapframe.c -o tapframe -lX11 -lXdamage -lXfixes -lXtst
 */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* Waits up to `ms` for a DAMAGE event; returns its arrival time, or -1. */
static double next_damage(Display* dpy, int damage_event, double ms) {
    const double end = now_ms() + ms;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == damage_event + XDamageNotify) {
                const double t = now_ms();
                XDamageSubtract(dpy, ((XDamageNotifyEvent*)&ev)->damage, None, None);
                return t;
            }
        }
        const double left = end - now_ms();
        if (left <= 0) return -1;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: tapframe WINDOW X Y [TIMEOUT_MS]\n");
        return 2;
    }
    const Window win = (Window)strtoul(argv[1], NULL, 0);
    const int x = atoi(argv[2]), y = atoi(argv[3]);
    const double timeout = argc > 4 ? atof(argv[4]) : 2000;
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "tapframe: no display\n");
        return 1;
    }
    int damage_event, damage_error, a, b, c, d;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error) || !XTestQueryExtension(dpy, &a, &b, &c, &d)) {
        fprintf(stderr, "tapframe: the X server lacks DAMAGE or XTEST\n");
        return 1;
    }
    XDamageCreate(dpy, win, XDamageReportNonEmpty);
    int rx, ry;
    Window child;
    XTranslateCoordinates(dpy, win, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), rx, ry, CurrentTime);
    XSync(dpy, False);
    /* Let what the move (or anything earlier) draws settle: 150 ms without a frame. */
    while (next_damage(dpy, damage_event, 150) >= 0) {
    }
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    const double t0 = now_ms();
    XFlush(dpy);
    const double t1 = next_damage(dpy, damage_event, timeout);
    if (t1 < 0)
        printf("none\n");
    else
        printf("%.2f\n", t1 - t0);
    XCloseDisplay(dpy);
    return 0;
}
