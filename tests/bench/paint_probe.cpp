// Start-up as a player sees it: starts a program on the X server in DISPLAY
// and watches the screen with the X DAMAGE extension. Prints one line,
// "<ms> <KiB>": the time from starting the program to the last change on
// screen within one second after its first window was mapped, and the
// program's peak resident memory at the end of that second. The program is
// then killed.
// Usage: paint_probe program [arguments...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

long peakKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "paint_probe: %s\n", what);
    std::exit(2);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) fail("usage: paint_probe program [arguments...]");

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) fail("cannot connect to the X server");
    const xcb_query_extension_reply_t* damageExtension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) fail("the X server has no DAMAGE");
    xcb_damage_query_version_reply_t* version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    if (!version) fail("DAMAGE does not answer");
    std::free(version);

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    // Top-level windows being mapped, and every drawing on the screen.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A round trip: the server has set all this up before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        fail("cannot start the program");

    bool mapped = false;
    Clock::time_point mappedAt{}, lastPaint{};
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (mapped && now - mappedAt >= std::chrono::seconds(1)) break;
        if (!mapped && now - start >= std::chrono::seconds(20)) fail("no window was mapped");
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const Clock::time_point at = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && !mapped) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    mapped = true;
                    mappedAt = at;
                    lastPaint = at;
                }
            } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY && mapped) {
                lastPaint = at;
            }
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) fail("lost the X server");
    }

    const long kib = peakKiB(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_damage_destroy(connection, damage);
    xcb_disconnect(connection);
    std::printf("%.2f %ld %.2f\n", millisecondsBetween(start, lastPaint), kib,
                millisecondsBetween(start, mappedAt));
    return 0;
}
