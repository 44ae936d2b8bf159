// Whether the picture goes to a graphics card: the choice from what is known, and what an X server tells.
#include "platform/desktop/graphics_card.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/support/scratch_folder.h"

namespace {

using namespace platform;

// Checks the decision in two halves that meet in DisplayTraits. The first hands made-up traits and
// device folders to draws_on_graphics_card(). The second lets ask_display() talk over a socket to
// a small X server on a thread of its own, and compares what it learnt as one line of text. The
// server runs until the client hangs up, so the client must disconnect before the server object is
// destroyed. On Linux, DRM devices have major number 226, with primary nodes counted from minor 0
// and render nodes from 128.
const dev_t PRIMARY_NODE = makedev(226, 0), SECOND_DISPLAY = makedev(226, 1), RENDER_NODE = makedev(226, 128);
// These are the numbers of /dev/null, a device that can be opened anywhere but is not a DRM one.
const dev_t NULL_DEVICE = makedev(1, 3);

// An Intel or AMD desktop under Xorg's modesetting driver, which hands over the node that it drives itself.
DisplayTraits modesetting() {
    return {.dri3 = true,
            .present = true,
            .glx_vendors = "mesa",
            .local_socket = true,
            .handed_device = PRIMARY_NODE};
}

// The display is taken by value, so a change applies to one case and leaves the next call of
// modesetting() as it was.
DisplayTraits with(DisplayTraits display, auto change) {
    change(display);
    return display;
}

TEST(GraphicsCard, IsTakenOnlyWhereOpenGLWouldReachOne) {
    ScratchFolder devices;
    const auto folder_of = [&](const char* name, std::initializer_list<const char*> nodes) {
        std::filesystem::create_directory(devices.path() / name);
        // The nodes are empty plain files, so their names are all that a reader of the folder can
        // go by.
        for (const char* node : nodes) set_file_contents(devices.path() / name / node, "");
        return devices.path() / name;
    };
    const auto beside_render_node = folder_of("desktop", {"card0", "renderD128"});
    // Two display devices share one render node here, as on a board whose display and 3D units are
    // separate devices.
    const auto two_devices = folder_of("pi", {"card0", "card1", "renderD128"});
    const auto display_alone = folder_of("display", {"card0"});
    const auto none_shown = folder_of("sandbox", {});

    // Most rows start from the modesetting display, which counts as a card, and change one thing
    // to see whether the answer turns. The same handed node gives true beside renderD128 and false
    // where card0 stands alone. NVIDIA is accepted without DRI3 or a device folder, but its vendor
    // name has to match as a whole word: "mesa nvidia" passes and "nvidia2" does not.
    const struct {
        const char* name;
        DisplayTraits display;
        std::filesystem::path devices;
        bool card;
    } cases[] = {
        {"the primary node, beside a render node", modesetting(), beside_render_node, true},
        {"a render node", with(modesetting(), [](auto& d) { d.handed_device = RENDER_NODE; }),
         beside_render_node, true},
        {"a display device beside another's render node",
         with(modesetting(), [](auto& d) { d.handed_device = SECOND_DISPLAY; }), two_devices, true},
        {"a display device alone", modesetting(), display_alone, false},
        {"no device that the program may use", modesetting(), none_shown, false},
        {"no device folder at all", modesetting(), devices.path() / "missing", false},
        {"a descriptor that is no DRM device",
         with(modesetting(), [](auto& d) { d.handed_device = NULL_DEVICE; }), beside_render_node, false},
        {"DRI3 that hands over nothing", with(modesetting(), [](auto& d) { d.handed_device.reset(); }),
         beside_render_node, false},
        {"DRI3 without Present", with(modesetting(), [](auto& d) { d.present = false; }), beside_render_node,
         false},
        {"DRI2 alone", {.glx_vendors = "mesa", .local_socket = true}, beside_render_node, false},
        {"Xvfb", {.present = true, .local_socket = true}, none_shown, false},
        {"a display over TCP", with(modesetting(), [](auto& d) { d.local_socket = false; }),
         beside_render_node, false},
        {"NVIDIA's extension", {.nvidia_glx = true}, none_shown, true},
        {"NVIDIA's vendor name", {.glx_vendors = "nvidia"}, none_shown, true},
        {"NVIDIA's vendor name among others", {.glx_vendors = "mesa nvidia"}, none_shown, true},
        {"a vendor name that only begins like NVIDIA's", {.glx_vendors = "nvidia2"}, none_shown, false},
        {"NVIDIA, to which Mesa's variable means nothing",
         {.nvidia_glx = true, .software_variable = "1", .local_socket = true},
         none_shown,
         true},
        {"virtio-gpu with 3D", with(modesetting(), [](auto& d) { d.virtio_3d = true; }), beside_render_node,
         true},
        {"virtio-gpu without 3D", with(modesetting(), [](auto& d) { d.virtio_3d = false; }),
         beside_render_node, false},
    };
    for (const auto& [name, display, folder, card] : cases)
        EXPECT_EQ(draws_on_graphics_card(display, folder), card) << name;

    // Mesa's own reading of its variable.
    for (const char* value : {"1", "y", "Yes", "t", "TRUE"})
        EXPECT_FALSE(draws_on_graphics_card(
            with(modesetting(), [&](auto& d) { d.software_variable = value; }), beside_render_node))
            << value;
    // A value that does not mean yes leaves the card in use, even a number such as 2.
    for (const char* value : {"0", "no", "false", "", "2"})
        EXPECT_TRUE(draws_on_graphics_card(with(modesetting(), [&](auto& d) { d.software_variable = value; }),
                                           beside_render_node))
            << value;
}

// A stand-in X server on one end of a socket, which answers the few requests that the game sends it.
struct ServerLooks {
    // The order matters: an extension's place in this list decides its opcode.
    std::vector<std::string> extensions;
    std::string glx_vendors;  // empty: refused, as a server does that predates vendor names
    int handed = -1;          // the descriptor that DRI3 hands over; none where -1
    int copies = 1;           // of it in the one reply
};

class StandInServer {
public:
    StandInServer(ServerLooks looks, int socket)
        : looks_(std::move(looks)), socket_(socket), thread_([this] { serve(); }) {}
    ~StandInServer() {
        // The thread ends only when reading fails, which happens once the client has closed its
        // end. With the client still connected this would wait forever. The socket is closed
        // afterwards, as the thread uses it until then.
        thread_.join();
        close(socket_);
    }

private:
    // QueryExtension is a request of the core protocol with a fixed number. Extensions get theirs
    // from the server, from 128 upwards.
    static constexpr int FIRST_OPCODE = 128, QUERY_EXTENSION = 98;
    static constexpr int DRI3_QUERY_VERSION = 0, DRI3_OPEN = 1, GLX_QUERY_VERSION = 7, GLX_SERVER_STRING = 19;
    static constexpr uint32_t VENDOR_NAMES = 0x20F6, ROOT = 0x2b;
    static constexpr uint8_t BAD_REQUEST = 1, BAD_VALUE = 2, BAD_MATCH = 8;
    using Bytes = std::vector<uint8_t>;

    bool receive(void* to, size_t size) {
        // A stream may deliver a message in pieces, so reading goes on until the full size has
        // come. A size of 0 succeeds at once, which a request without a body needs.
        for (auto* at = static_cast<uint8_t*>(to); size > 0;) {
            const ssize_t got = read(socket_, at, size);
            // 0 means that the client has hung up, and a negative result is an error. Both end the
            // serving.
            if (got <= 0) return false;
            at += got;
            size -= got;
        }
        return true;
    }

    void send(const Bytes& bytes, const std::vector<int>& descriptors = {}) {
        iovec data = {const_cast<uint8_t*>(bytes.data()), bytes.size()};
        constexpr size_t MOST = 4;
        // The buffer has room for four descriptors and is aligned for the header that is written
        // into it.
        alignas(cmsghdr) char control[CMSG_SPACE(MOST * sizeof(int))] = {};
        msghdr message = {.msg_iov = &data, .msg_iovlen = 1};
        if (!descriptors.empty()) {
            ASSERT_LE(descriptors.size(), MOST);
            const size_t size = descriptors.size() * sizeof(int);
            message.msg_control = control;
            // CMSG_SPACE counts the padding after the data, while CMSG_LEN below does not. For one
            // descriptor on a 64-bit system they are 24 and 20.
            message.msg_controllen = CMSG_SPACE(size);
            cmsghdr* header = CMSG_FIRSTHDR(&message);
            *header = {.cmsg_len = CMSG_LEN(size), .cmsg_level = SOL_SOCKET, .cmsg_type = SCM_RIGHTS};
            std::memcpy(CMSG_DATA(header), descriptors.data(), size);
        }
        // Descriptors and bytes go out in one call, so they arrive together with the reply they
        // belong to. MSG_NOSIGNAL turns a client that has gone into a failed check instead of a
        // signal that ends the program.
        ASSERT_EQ(sendmsg(socket_, &message, MSG_NOSIGNAL), ssize_t(bytes.size()));
    }

    bool is_local() const {
        sockaddr_storage address = {};
        socklen_t size = sizeof address;
        // The socket's own family tells a local connection from one over TCP, so the server needs
        // no setting for it.
        return getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
               address.ss_family == AF_UNIX;
    }

    template <class Value>
    static void put(Bytes& bytes, size_t at, Value value) {
        // Copying the bytes allows any offset, aligned or not. The value keeps the machine's byte
        // order, and the caller must have made the buffer large enough.
        std::memcpy(&bytes[at], &value, sizeof value);
    }

    Bytes reply(uint8_t data = 0, const std::string& extra = {}) const {
        // A reply is 32 bytes plus the extra data, filled up to a multiple of 4. "nvidia" has 6
        // bytes and takes 8, so the reply is 40 bytes long.
        Bytes bytes(32 + (extra.size() + 3) / 4 * 4);
        bytes[0] = 1;
        bytes[1] = data;
        // The client matches a reply to its request by this number.
        put<uint16_t>(bytes, 2, sequence_);
        // The length counts only what goes beyond the first 32 bytes, in units of 4: for "nvidia"
        // it is 2.
        put<uint32_t>(bytes, 4, (bytes.size() - 32) / 4);
        std::ranges::copy(extra, bytes.begin() + 32);
        return bytes;
    }

    Bytes version_reply(uint32_t major, uint32_t minor) const {
        Bytes version = reply();
        put<uint32_t>(version, 8, major);
        put<uint32_t>(version, 12, minor);
        return version;
    }

    Bytes error(uint8_t code, uint8_t major, uint8_t minor) const {
        // Byte 0 stays 0, which marks an error, where a reply has 1. An error is always 32 bytes
        // long.
        Bytes bytes(32);
        bytes[1] = code;
        put<uint16_t>(bytes, 2, sequence_);
        put<uint16_t>(bytes, 8, minor);
        bytes[10] = major;
        return bytes;
    }

    int opcode_of(std::string_view name) const {
        const auto found = std::ranges::find(looks_.extensions, name);
        // With GLX first and DRI3 second in the list, the opcodes are 128 and 129. An extension
        // that is not listed gives 0, which the client takes as absent.
        return found == looks_.extensions.end() ? 0 : FIRST_OPCODE + int(found - looks_.extensions.begin());
    }

    void answer(uint8_t major, uint8_t minor, const Bytes& body) {
        if (major == QUERY_EXTENSION) {
            // The body starts after the request's 4-byte head: first the length of the name, then
            // two unused bytes, then the name itself at offset 4.
            uint16_t length;
            std::memcpy(&length, &body[0], sizeof length);
            const int opcode = opcode_of(std::string(body.begin() + 4, body.begin() + 4 + length));
            Bytes found = reply();
            found[8] = opcode != 0;
            found[9] = opcode;
            return send(found);
        }
        // Opcodes are looked up for each request, as they differ from one list of extensions to
        // the next.
        if (major == opcode_of("DRI3") && minor == DRI3_QUERY_VERSION) return send(version_reply(1, 2));
        if (major == opcode_of("DRI3") && minor == DRI3_OPEN) {
            // No descriptor crosses a network, and a server says so rather than send the reply without it.
            if (looks_.handed < 0 || !is_local()) return send(error(BAD_MATCH, major, minor));
            // The reply's second byte says how many descriptors come with it. The same one is
            // listed several times, and the receiver gets a separate descriptor for each, all of
            // which it has to close.
            return send(reply(looks_.copies), std::vector(looks_.copies, looks_.handed));
        }
        if (major == opcode_of("GLX") && minor == GLX_QUERY_VERSION) return send(version_reply(1, 4));
        if (major == opcode_of("GLX") && minor == GLX_SERVER_STRING) {
            uint32_t name;
            // The first four bytes of the body hold the screen, and the name that is asked for
            // comes after them.
            std::memcpy(&name, &body[4], sizeof name);
            if (name != VENDOR_NAMES || looks_.glx_vendors.empty())
                return send(error(BAD_VALUE, major, minor));
            Bytes names = reply(0, looks_.glx_vendors);
            // The exact length of the text goes here, because the reply's own length counts the
            // padding too.
            put<uint32_t>(names, 12, looks_.glx_vendors.size());
            return send(names);
        }
        // A request that is not known gets an error rather than silence, so a client that waits
        // for an answer does not hang.
        send(error(BAD_REQUEST, major, minor));
    }

    // One screen, whose root window is all that the game asks for.
    void accept_connection() {
        // The client's greeting is 12 bytes when no authorisation data follows. That holds here
        // because ask_server() passes none to xcb.
        Bytes start(12);
        if (!receive(start.data(), start.size())) return;
        // The answer has a head of 8 bytes, 32 of fixed fields and 40 for the one screen. Vendor
        // text and picture formats are left out, and their lengths stay 0.
        Bytes setup(8 + 32 + 40);
        setup[0] = 1;
        put<uint16_t>(setup, 2, 11);
        // The length after the head in units of 4: (80 - 8) / 4 = 18.
        put<uint16_t>(setup, 6, (setup.size() - 8) / 4);
        put<uint32_t>(setup, 8 + 8, 0x1fffff);  // the mask of resource numbers
        put<uint16_t>(setup, 8 + 18, 0xffff);   // the longest request
        setup[8 + 20] = 1;                      // screens
        put<uint32_t>(setup, 8 + 32, ROOT);
        send(setup);
    }

    void serve() {
        accept_connection();
        for (uint8_t head[4]; receive(head, sizeof head);) {
            uint16_t length;
            std::memcpy(&length, &head[2], sizeof length);
            // A request's length counts units of 4 bytes and includes its head, so a length of 3
            // leaves a body of 8 bytes.
            Bytes body(length * 4 - 4);
            if (!receive(body.data(), body.size())) return;
            // Counting comes before answering, since the first request after the greeting has
            // number 1. Requests without a reply would count as well.
            ++sequence_;
            answer(head[0], head[1], body);
        }
    }

    ServerLooks looks_;
    int socket_;
    uint16_t sequence_ = 0;
    // The thread must stay the last member: members are set up in this order, and serve() uses the
    // others as soon as it starts.
    std::thread thread_;
};

std::string device_name(std::optional<dev_t> device) {
    return device ? std::to_string(major(*device)) + ":" + std::to_string(minor(*device)) : "none";
}

// The expected texts of the tests follow this order and wording exactly. A dash stands for virtio
// where nothing was learnt, which differs from a plain 0.
std::string describe(const DisplayTraits& display) {
    std::ostringstream text;
    text << std::boolalpha << "NV-GLX " << display.nvidia_glx << " DRI3 " << display.dri3 << " Present "
         << display.present << " vendors '" << display.glx_vendors << "' local " << display.local_socket
         << " device " << device_name(display.handed_device) << " virtio "
         << (display.virtio_3d ? std::to_string(*display.virtio_3d) : "-");
    return text.str();
}

DisplayTraits ask_server(ServerLooks looks, int client, int server) {
    // Declared first, the server is destroyed last, after the client has been disconnected below.
    const StandInServer server_end(std::move(looks), server);
    xcb_connection_t* x = xcb_connect_to_fd(client, nullptr);
    const DisplayTraits display = ask_display(x, 0);
    // Refused requests must leave the connection itself in working order.
    EXPECT_EQ(xcb_connection_has_error(x), 0);
    // This closes the client's socket, which ends the server's loop. Without it the destructor's
    // join would not return.
    xcb_disconnect(x);
    return display;
}

DisplayTraits ask_local_server(ServerLooks looks) {
    int ends[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    return ask_server(std::move(looks), ends[0], ends[1]);
}

static_assert(std::endian::native == std::endian::little, "the stand-in server speaks little-endian alone");

TEST(GraphicsCard, IsAskedOfTheXServer) {
    // One is a device outside DRM and the other no device at all. Both can be opened on a machine
    // without a graphics card.
    const int null_device = open("/dev/null", O_RDWR), plain_file = open("/proc/self/exe", O_RDONLY);
    const std::string device = "device " + device_name(NULL_DEVICE);
    const struct {
        const char* name;
        ServerLooks looks;
        std::string learnt;
    } servers[] = {
        {"modesetting",
         {{"GLX", "DRI3", "Present", "DRI2"}, "mesa", null_device},
         "NV-GLX false DRI3 true Present true vendors 'mesa' local true " + device + " virtio -"},
        {"NVIDIA",
         {{"GLX", "NV-GLX", "DRI2"}, "nvidia"},
         "NV-GLX true DRI3 false Present false vendors 'nvidia' local true device none virtio -"},
        {"Xvfb",
         {{"GLX", "Present"}},
         "NV-GLX false DRI3 false Present true vendors '' local true device none virtio -"},
        {"DRI3 that refuses to open a device",
         {{"DRI3", "Present"}},
         "NV-GLX false DRI3 true Present true vendors '' local true device none virtio -"},
        {"DRI3 that hands over a plain file",
         {{"DRI3", "Present"}, "", plain_file},
         "NV-GLX false DRI3 true Present true vendors '' local true device none virtio -"},
        {"DRI3 that hands over two descriptors",
         {{"DRI3", "Present"}, "", null_device, 2},
         "NV-GLX false DRI3 true Present true vendors '' local true device none virtio -"},
    };
    for (const auto& [name, looks, learnt] : servers) {
        // The iterator's own descriptor is counted too, but equally before and after, so the two
        // counts can be compared.
        const auto open_descriptors = [] {
            return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
        };
        const auto before = open_descriptors();
        EXPECT_EQ(describe(ask_local_server(looks)), learnt) << name;
        // Descriptors received from the server have to be closed even when they are turned down,
        // as with the plain file or the pair.
        EXPECT_EQ(open_descriptors(), before) << name << ": a descriptor is left open";
    }
    // Sending a descriptor does not give it away, so the test closes its own.
    close(null_device);
    close(plain_file);
}

TEST(GraphicsCard, KnowsADisplayOverTCP) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0), client = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at 0, so the system picks a free one, and getsockname() below reads back
    // which it was.
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    // One thread can do both ends: the connection waits in the listener's queue until accept()
    // takes it.
    ASSERT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), size), 0);
    const int server = accept(listener, nullptr, nullptr);
    close(listener);

    const int null_device = open("/dev/null", O_RDWR);
    // The server has a descriptor to hand over but sees that its socket is not local and refuses,
    // so DRI3 is present and the device is none.
    EXPECT_EQ(describe(ask_server({{"DRI3", "Present"}, "", null_device}, client, server)),
              "NV-GLX false DRI3 true Present true vendors '' local false device none virtio -");
    close(null_device);
}

}  // namespace
