/* Key press to the frame that shows it: presses keys through the X test extension and waits for the
   next present the preloaded present_log writes, one latency in milliseconds a line.
     key_latency PRESENT_LOG ROUNDS KEYSYM...   (the key names cycle, e.g. Right Left) */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

static long long now_ns(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void pause_ms(long ms) {
  struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, NULL);
}

/* The first present at or after `since` written past `*offset` in the log, or -1 after a second. */
static long long next_present(int fd, off_t* offset, long long since) {
  const long long deadline = now_ns() + 1000000000LL;
  char text[4096];
  size_t kept = 0;
  do {
    const ssize_t n = pread(fd, text + kept, sizeof text - 1 - kept, *offset + (off_t)kept);
    if (n > 0) kept += (size_t)n;
    text[kept] = '\0';
    char* line = text;
    char* end;
    while ((end = strchr(line, '\n')) != NULL) {
      *offset += end + 1 - line;
      const long long t = atoll(line);
      line = end + 1;
      if (t >= since) return t;
    }
    kept = strlen(line);
    memmove(text, line, kept);
    if (n <= 0) {
      struct timespec brief = {0, 100000L};
      nanosleep(&brief, NULL);
    }
  } while (now_ns() < deadline);
  return -1;
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: key_latency PRESENT_LOG ROUNDS KEYSYM...\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "key_latency: no display\n");
    return 1;
  }
  const int fd = open(argv[1], O_RDONLY | O_CREAT, 0644);
  if (fd < 0) {
    fprintf(stderr, "key_latency: cannot read %s\n", argv[1]);
    return 1;
  }
  const int rounds = atoi(argv[2]);
  for (int i = 0; i < rounds; ++i) {
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[3 + i % (argc - 3)]));
    off_t offset = lseek(fd, 0, SEEK_END);
    const long long pressed = now_ns();
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XFlush(display);
    const long long shown = next_present(fd, &offset, pressed);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
    if (shown < 0) {
      fprintf(stderr, "key_latency: no frame within a second of a key press\n");
      return 1;
    }
    printf("%.3f\n", (double)(shown - pressed) / 1e6);
    fflush(stdout);
    /* Let the frame and the release settle before the next press. */
    pause_ms(200);
  }
  XCloseDisplay(display);
  return 0;
}
