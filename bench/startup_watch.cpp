// SPDX-License-Identifier: GPL-3.0-or-later
// tarvex-startup-watch: starts a program and tells, as the X server sees it,
// when its first window was mapped and when that window had been painted all
// over; then, after a pause, how much memory the program holds. It watches
// from outside: the program needs no help, and the times run from just
// before the program is started.
//
// Usage: tarvex-startup-watch PROGRAM [ARGUMENTS...]
// Prints: mapped <ms> painted <ms> cpu <ms> rss <kB>
// The X server is the one in DISPLAY, without a window manager (Xvfb): the
// window watched is the first one mapped on the root window.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

constexpr int kTimeoutMs = 10000;       // no window by then: give up
constexpr int kSettleMs = 500;          // memory is read this long after the paint

double now_ms()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Processor time of all the program's threads so far, from the scheduler.
double cpu_ms(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double total_ns = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double ns = 0;
        if (stat >> ns)
            total_ns += ns;
    }
    closedir(dir);
    return total_ns / 1e6;
}

// The X server paints a newly mapped window's background itself; the program
// has painted once the window holds more than one colour. One line across
// the middle of the window tells, and fetching it costs the server next to
// nothing while the program is still at work.
bool holds_a_picture(xcb_connection_t* x, xcb_window_t window, int width, int height)
{
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, int16_t(height / 2),
                         uint16_t(width), 1, ~0u),
        nullptr);
    if (!image)
        return false;
    const uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    const int pixel = image->depth > 16 ? 4 : image->depth > 8 ? 2 : 1;
    bool varied = false;
    for (int i = pixel; i + pixel <= length && !varied; i += pixel)
        varied = std::memcmp(data, data + i, size_t(pixel)) != 0;
    std::free(image);
    return varied;
}

long resident_kb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    long value = -1;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

int fail(const char* message, pid_t pid = 0)
{
    std::fprintf(stderr, "tarvex-startup-watch: %s\n", message);
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(stderr, "usage: tarvex-startup-watch PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    int screen_number = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(x))
        return fail("cannot reach the X server named in DISPLAY");
    const xcb_query_extension_reply_t* damage_ext = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage_ext || !damage_ext->present)
        return fail("the X server has no DAMAGE extension");
    xcb_discard_reply(x, xcb_damage_query_version(x, 1, 1).sequence);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screen_number; ++i)
        xcb_screen_next(&screens);
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the server has taken the mask before the program starts.
    xcb_get_input_focus_reply_t* synced = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    std::free(synced);

    const double start = now_ms();
    const pid_t pid = fork();
    if (pid < 0)
        return fail("cannot start the program");
    if (pid == 0) {
        // Whatever the program prints goes to standard error: standard output
        // carries the one line of figures.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    xcb_window_t window = XCB_NONE;
    int width = 0;
    int height = 0;
    double mapped_at = 0;
    double damaged_at = 0;   // the latest drawing into the window, not yet looked at
    double damaged_cpu = 0;
    double painted_cpu = 0;
    double painted_at = 0;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (painted_at == 0) {
        const int left = int(start + kTimeoutMs - now_ms());
        if (left <= 0)
            return fail("no window was painted within 10 s", pid);
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return fail("the program ended before its window was painted");
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && window == XCB_NONE) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    mapped_at = now_ms();
                    window = map->window;
                    xcb_get_geometry_reply_t* geometry =
                        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
                    if (geometry) {
                        width = geometry->width;
                        height = geometry->height;
                    }
                    std::free(geometry);
                    xcb_damage_create(x, xcb_generate_id(x), window,
                                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                    xcb_flush(x);
                }
            } else if (type == damage_ext->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (damage->drawable == window) {
                    damaged_at = now_ms();
                    damaged_cpu = cpu_ms(pid);
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            return fail("lost the X server", pid);
        if (damaged_at != 0) {
            if (holds_a_picture(x, window, width, height)) {
                painted_at = damaged_at;
                painted_cpu = damaged_cpu;
            }
            damaged_at = 0;
            // Waiting for the reply may have queued events inside xcb, where
            // poll() cannot see them: look at the queue again first.
            continue;
        }
        poll(&fd, 1, left < 50 ? left : 50);
    }
    usleep(kSettleMs * 1000);
    const long rss = resident_kb(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("mapped %.1f painted %.1f cpu %.1f rss %ld\n", mapped_at - start,
                painted_at - start, painted_cpu, rss);
    xcb_disconnect(x);
    return 0;
}
