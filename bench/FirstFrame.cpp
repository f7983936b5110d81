// The whole process measured from outside: the game and a bare window of the same client area and
// menus are started in turn, each in a fresh process on the X server of $DISPLAY, and timed from
// the fork to the moment their first frame shows on the screen; each is then left to settle (the
// game's tilings are made meanwhile) and its resident memory read. Rounds alternate which one
// goes first. Prints the medians and their ratios, also of the processor time the process used up
// to its first frame.
//
//     ostrivan_first_frame GAME BARE [ROUNDS] [SETTLE_MS]
//
// The first frame is seen by polling one pixel of the window: for the game a white pixel of the
// board's outer bevel, for the bare window a pixel of its green client area. Qt paints the whole
// window into its backing store before it flushes it, so either pixel arrives with the frame.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientWidth = 589;
constexpr int kClientHeight = 428;

struct Probe
{
    // In the client area, below the menu bar.
    int x;
    int y;
    std::uint32_t rgb;
};
// The top-left pixel of the board's outer bevel, and the bare window's bottom-left pixel.
constexpr Probe kGameProbe{125, 37, 0xFFFFFF};
constexpr Probe kBareProbe{0, kClientHeight - 1, 0x008000};

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> Take(T* reply)
{
    return Reply<T>(reply, &std::free);
}

class Display
{
public:
    Display() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_connection) == 0) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
            const char name[] = "_NET_WM_PID";
            auto atom = Take(xcb_intern_atom_reply(
                m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr));
            m_pidAtom = atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool usable() const { return xcb_connection_has_error(m_connection) == 0; }

    // The mapped top-level window of the process with the client area's width, if there is one.
    std::optional<xcb_window_t> windowOf(pid_t pid)
    {
        auto tree =
            Take(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
        if (!tree)
            return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            auto property = Take(xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                nullptr));
            if (!property || xcb_get_property_value_length(property.get()) != 4 ||
                *static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) !=
                    static_cast<std::uint32_t>(pid))
                continue;
            auto attributes = Take(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
            auto geometry = Take(xcb_get_geometry_reply(
                m_connection, xcb_get_geometry(m_connection, window), nullptr));
            if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                geometry->width == kClientWidth && geometry->height >= kClientHeight)
                return window;
        }
        return std::nullopt;
    }

    // The probe's pixel as 0xRRGGBB; the client area is the bottom of the window.
    std::optional<std::uint32_t> pixel(xcb_window_t window, const Probe& probe)
    {
        auto geometry = Take(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!geometry)
            return std::nullopt;
        const int top = geometry->height - kClientHeight;
        auto image = Take(
            xcb_get_image_reply(m_connection,
                                xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              static_cast<std::int16_t>(probe.x),
                                              static_cast<std::int16_t>(top + probe.y), 1, 1, ~0u),
                                nullptr));
        if (!image || xcb_get_image_data_length(image.get()) < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(image.get()), 4);
        return value & 0xFFFFFF;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
};

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The time the process's threads have spent on a processor so far, in milliseconds: on a busy
// machine a steadier figure than the time on the clock.
double CpuMilliseconds(pid_t pid)
{
    double total = 0;
    std::error_code error;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double ns = 0;
        if (stat >> ns)
            total += ns / 1e6;
    }
    return total;
}

struct Launch
{
    double milliseconds = -1;
    double cpuMilliseconds = -1;
    long residentKilobytes = -1;
};

// One process: started in `dir`, timed to its first frame, left to settle, measured, ended.
Launch Run(Display& display, const std::string& program, const std::string& dir, const Probe& probe,
           int settleMs)
{
    Launch launch;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return launch;
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    std::optional<xcb_window_t> window;
    while (Clock::now() < deadline) {
        if (!window)
            window = display.windowOf(pid);
        if (window && display.pixel(*window, probe) == probe.rgb) {
            launch.milliseconds =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            launch.cpuMilliseconds = CpuMilliseconds(pid);
            break;
        }
        // Often enough to see the frame within a fraction of a millisecond, seldom enough to
        // leave the X server to the process being measured.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (launch.milliseconds >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        launch.residentKilobytes = ResidentKilobytes(pid);
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return launch;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE [ROUNDS] [SETTLE_MS]\n", argv[0]);
        return 2;
    }
    // Absolute, since each process starts in a directory of its own.
    const std::string game = std::filesystem::absolute(argv[1]).string();
    const std::string bare = std::filesystem::absolute(argv[2]).string();
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
    const int settleMs = argc > 4 ? std::max(0, std::atoi(argv[4])) : 500;

    Display display;
    if (!display.usable()) {
        std::fprintf(stderr, "no X server at $DISPLAY\n");
        return 2;
    }
    // Each process runs in a fresh, empty directory of its own, so the game starts with no
    // history and writes nothing beside the build.
    char pattern[] = "/tmp/ostrivan-first-frame-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr)
        return 2;
    const std::string dir = made;

    std::vector<double> gameMs, bareMs, gameCpu, bareCpu, gameKb, bareKb;
    // One start of each first, not counted: the font and library caches of the system are then
    // warm for both.
    Run(display, game, dir, kGameProbe, 0);
    Run(display, bare, dir, kBareProbe, 0);
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < 2; ++k) {
            const bool gameTurn = (round + k) % 2 == 0;
            const Launch launch = Run(display, gameTurn ? game : bare, dir,
                                      gameTurn ? kGameProbe : kBareProbe, settleMs);
            if (launch.milliseconds < 0) {
                std::fprintf(stderr, "%s showed no first frame\n", gameTurn ? "game" : "bare");
                return 1;
            }
            (gameTurn ? gameMs : bareMs).push_back(launch.milliseconds);
            (gameTurn ? gameCpu : bareCpu).push_back(launch.cpuMilliseconds);
            (gameTurn ? gameKb : bareKb).push_back(static_cast<double>(launch.residentKilobytes));
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);

    const double g = Median(gameMs);
    const double b = Median(bareMs);
    const double gk = Median(gameKb);
    const double bk = Median(bareKb);
    std::printf("rounds %d, settle %d ms (medians)\n", rounds, settleMs);
    std::printf("first frame: game %.2f ms, bare window %.2f ms, ratio %.3f\n", g, b, g / b);
    const double gc = Median(gameCpu);
    const double bc = Median(bareCpu);
    std::printf(
        "processor time to the first frame: game %.2f ms, bare window %.2f ms, ratio %.3f\n", gc,
        bc, gc / bc);
    std::printf("resident after settling: game %.0f kB, bare window %.0f kB, ratio %.3f\n", gk, bk,
                gk / bk);
    return 0;
}
