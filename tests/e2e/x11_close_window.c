/* Finds a top-level window by name and asks it to close, as a window manager would
   (WM_DELETE_WINDOW). Exit status 0 when the window was found (and, without --find, asked). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <string.h>

/* A window may vanish between listing it and asking its name; that is no reason to stop looking. */
static int ignore_error(Display* display, XErrorEvent* error) {
  (void)display;
  (void)error;
  return 0;
}

static Window find_named(Display* display, Window window, const char* name) {
  char* window_name = NULL;
  if (XFetchName(display, window, &window_name) && window_name) {
    int same = strcmp(window_name, name) == 0;
    XFree(window_name);
    if (same) return window;
  }
  Window root, parent, *children = NULL;
  unsigned int count = 0;
  Window found = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !found; ++i) found = find_named(display, children[i], name);
    if (children) XFree(children);
  }
  return found;
}

int main(int argc, char** argv) {
  const char* name = "Ardentine - Corvessa";
  int find_only = argc > 1 && strcmp(argv[1], "--find") == 0;
  Display* display = XOpenDisplay(NULL);
  if (!display) return 2;
  XSetErrorHandler(ignore_error);
  Window window = find_named(display, DefaultRootWindow(display), name);
  if (!window) {
    XCloseDisplay(display);
    return 1;
  }
  if (!find_only) {
    XEvent event;
    memset(&event, 0, sizeof(event));
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
  }
  XCloseDisplay(display);
  return 0;
}
