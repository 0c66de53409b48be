// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/AccessibilityBus.h"

#include "desktop/SessionBus.h"

#include <QGuiApplication>

#include <dbus/dbus.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace desktop {

namespace {

using std::chrono::milliseconds;

// Each part answers with one or two round trips when it runs; a second is
// far beyond that on a loaded machine, and still brings the window up at
// once for a person waiting for it.
constexpr milliseconds answerWithin(1000);

// What libdbus and Qt make of this: an address of no known kind, refused as
// soon as it is parsed.
constexpr const char *noBus = "disabled:";

constexpr const char *launcherService = "org.a11y.Bus";
constexpr const char *launcherPath = "/org/a11y/bus";
constexpr const char *registryService = "org.a11y.atspi.Registry";
constexpr const char *registryPath = "/org/a11y/atspi/registry";

enum class Answer { Answered, Unreachable, Silent };

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

int timeoutOf(milliseconds patience)
{
    return int(std::max<milliseconds::rep>(patience.count(), 1));
}

// A private connection to one bus, authenticated and registered within the
// patience it is given.
class Client
{
public:
    Client(const std::string &address, milliseconds patience)
    {
        DBusError error;
        dbus_error_init(&error);
        connection = dbus_connection_open_private(address.c_str(), &error);
        dbus_error_free(&error);
        if (!connection) {
            answer = Answer::Unreachable;
            return;
        }
        // The first exchange is the authentication, which the bus answers
        // from its own main loop; until it has, nothing else would be.
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (dbus_connection_get_is_connected(connection)
            && !dbus_connection_get_is_authenticated(connection)) {
            const auto left
                = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            dbus_connection_read_write(connection, int(left.count()));
        }
        if (!dbus_connection_get_is_authenticated(connection)) {
            answer = dbus_connection_get_is_connected(connection) ? Answer::Silent
                                                                  : Answer::Unreachable;
            return;
        }
        // A bus daemon takes no message but Hello from a client that has not
        // said it.
        Message hello(dbus_message_new_method_call(
                          DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"),
            &dbus_message_unref);
        Answer said = Answer::Answered;
        Message welcome = call(hello.get(),
            std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now()), said);
        answer = welcome ? Answer::Answered : said;
    }
    ~Client()
    {
        if (!connection)
            return;
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    Answer answer = Answer::Answered;

    // The reply to `request`, or none: then `said` tells whether the other
    // side did not answer in time or answered with an error (or is gone).
    Message call(DBusMessage *request, milliseconds patience, Answer &said)
    {
        DBusError error;
        dbus_error_init(&error);
        dbus_message_set_auto_start(request, false);
        Message reply(dbus_connection_send_with_reply_and_block(
                          connection, request, timeoutOf(patience), &error),
            &dbus_message_unref);
        said = Answer::Answered;
        if (!reply) {
            const bool timedOut = dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY)
                || dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT);
            said = timedOut ? Answer::Silent : Answer::Unreachable;
        }
        dbus_error_free(&error);
        return reply;
    }

private:
    DBusConnection *connection = nullptr;
};

Message methodCall(const char *service, const char *path, const char *interface, const char *name)
{
    return Message(
        dbus_message_new_method_call(service, path, interface, name), &dbus_message_unref);
}

// What the bus launcher says about the session's accessibility, as Qt reads
// it once at start.
struct LauncherStatus
{
    Answer answer = Answer::Unreachable;
    bool on = false;
};

bool launcherRuns(Client &session, milliseconds patience, Answer &said)
{
    Message ask
        = methodCall(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "NameHasOwner");
    const char *name = launcherService;
    dbus_message_append_args(ask.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
    Message reply = session.call(ask.get(), patience, said);
    dbus_bool_t owned = false;
    return reply
        && dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_BOOLEAN, &owned, DBUS_TYPE_INVALID)
        && owned;
}

LauncherStatus launcherStatus(Client &session, milliseconds patience)
{
    Message ask = methodCall(launcherService, launcherPath, DBUS_INTERFACE_PROPERTIES, "GetAll");
    const char *interface = "org.a11y.Status";
    dbus_message_append_args(ask.get(), DBUS_TYPE_STRING, &interface, DBUS_TYPE_INVALID);
    LauncherStatus status;
    Message reply = session.call(ask.get(), patience, status.answer);
    DBusMessageIter all;
    if (!reply || !dbus_message_iter_init(reply.get(), &all)
        || dbus_message_iter_get_arg_type(&all) != DBUS_TYPE_ARRAY)
        return status;
    DBusMessageIter entries;
    dbus_message_iter_recurse(&all, &entries);
    for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&entries)) {
        DBusMessageIter entry;
        dbus_message_iter_recurse(&entries, &entry);
        if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING)
            continue;
        const char *key = nullptr;
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        DBusMessageIter value;
        dbus_message_iter_recurse(&entry, &value);
        if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN)
            continue;
        dbus_bool_t on = false;
        dbus_message_iter_get_basic(&value, &on);
        if (on
            && (std::strcmp(key, "IsEnabled") == 0 || std::strcmp(key, "ScreenReaderEnabled") == 0))
            status.on = true;
    }
    return status;
}

std::string launcherAddress(Client &session, milliseconds patience, Answer &said)
{
    Message ask = methodCall(launcherService, launcherPath, launcherService, "GetAddress");
    Message reply = session.call(ask.get(), patience, said);
    const char *address = nullptr;
    if (!reply
        || !dbus_message_get_args(
            reply.get(), nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
        return {};
    return address;
}

// The registry answers a ping from its own main loop, as it answers Qt's
// registration. One that is not running at all is started by the bus for
// Qt's call, as before.
Answer askRegistry(Client &bus, milliseconds patience)
{
    Message ping = methodCall(registryService, registryPath, DBUS_INTERFACE_PEER, "Ping");
    Answer said = Answer::Answered;
    bus.call(ping.get(), patience, said);
    return said;
}

std::string quoted(const char *what, const std::string &address)
{
    return std::string(what) + " '" + address + "'";
}

std::string rootWindowBusAddress()
{
    const auto *x11
        = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11)
        return {};
    xcb_connection_t *connection = x11->connection();
    const char name[] = "AT_SPI_BUS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // As much of it as Qt reads.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_STRING, 0, 128), nullptr),
        &std::free);
    if (!property || property->format != 8)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(property.get())),
        size_t(xcb_get_property_value_length(property.get())));
}

// What Qt's bridge asks the session bus: whether the launcher runs, whether
// the status is on (unless it is kept on) and, when it is, the bus's address,
// added to `buses`. False when the bridge would look no further: no session
// bus, or one of them did not answer, named in `silent`.
bool sessionLooksFurther(const AccessibilityStack &stack, milliseconds patience, bool &on,
    std::vector<std::string> &buses, std::string &silent)
{
    const char *launcher = "the accessibility bus launcher on the session bus";
    if (stack.sessionBus.empty())
        return false;
    Client session(stack.sessionBus, patience);
    if (session.answer != Answer::Answered) {
        if (session.answer == Answer::Silent)
            silent = quoted("the session bus", stack.sessionBus);
        return false;
    }
    Answer said = Answer::Answered;
    if (!launcherRuns(session, patience, said)) {
        if (said == Answer::Silent) {
            silent = quoted("the session bus", stack.sessionBus);
            return false;
        }
        return true;
    }
    if (!on) {
        const LauncherStatus status = launcherStatus(session, patience);
        if (status.answer == Answer::Silent) {
            silent = launcher;
            return false;
        }
        on = status.on;
    }
    if (!on)
        return true;
    const std::string address = launcherAddress(session, patience, said);
    if (said == Answer::Silent) {
        silent = launcher;
        return false;
    }
    if (!address.empty())
        buses.push_back(address);
    return true;
}

// How far the questions have come.
struct Progress
{
    std::string silent; // what did not answer; empty while all have
    bool on = true; // Qt's bridge would register with the registry
    bool rootWindowNext = false; // Qt's bridge would go on to the root window's bus
    std::vector<std::string> asked;
};

void askBus(Progress &progress, const std::string &address, milliseconds patience)
{
    if (!progress.silent.empty()
        || std::find(progress.asked.begin(), progress.asked.end(), address) != progress.asked.end())
        return;
    progress.asked.push_back(address);
    Client bus(address, patience);
    if (bus.answer == Answer::Silent)
        progress.silent = quoted("the accessibility bus", address);
    // Qt 6.4 registers the program with the registry only when
    // accessibility is on; Qt 6.8 and later as soon as they have a bus,
    // whatever the status says.
    else if (bus.answer == Answer::Answered
        && (progress.on || QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
        && askRegistry(bus, patience) == Answer::Silent)
        progress.silent = quoted("the accessibility registry on", address);
}

// All but the root window's bus, in the order Qt's bridge meets them.
Progress askAllButRootWindow(const AccessibilityStack &stack, milliseconds patience)
{
    Progress progress;
    if (!stack.explicitBus.empty()) {
        askBus(progress, stack.explicitBus, patience);
        return progress;
    }
    progress.on = stack.alwaysOn;
    std::vector<std::string> buses;
    progress.rootWindowNext
        = sessionLooksFurther(stack, patience, progress.on, buses, progress.silent);
    for (const std::string &address : buses)
        askBus(progress, address, patience);
    return progress;
}

void askRootWindow(Progress &progress, const std::string &address, milliseconds patience)
{
    if (progress.rootWindowNext && !address.empty())
        askBus(progress, address, patience);
}

} // namespace

AccessibilityStack AccessibilityStack::ofProcess()
{
    AccessibilityStack stack;
    if (const char *address = std::getenv("AT_SPI_BUS_ADDRESS"))
        stack.explicitBus = address;
    stack.sessionBus = sessionBusAddress();
    // Only Qt's display connection can read it, once Qt has started.
    if (qGuiApp)
        stack.rootWindowBus = rootWindowBusAddress();
    stack.alwaysOn = std::getenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") != nullptr;
    return stack;
}

std::string silentAccessibilityPart(const AccessibilityStack &stack, milliseconds patience)
{
    Progress progress = askAllButRootWindow(stack, patience);
    askRootWindow(progress, stack.rootWindowBus, patience);
    return progress.silent;
}

struct AccessibilityStackQuestion::Asked
{
    Progress progress;
};

AccessibilityStackQuestion::AccessibilityStackQuestion()
    : asked(std::make_unique<Asked>())
{
    AccessibilityStack stack = AccessibilityStack::ofProcess();
    asking = std::thread([stack = std::move(stack), into = asked.get()] {
        into->progress = askAllButRootWindow(stack, answerWithin);
    });
}

AccessibilityStackQuestion::~AccessibilityStackQuestion()
{
    if (asking.joinable())
        asking.join();
}

std::string AccessibilityStackQuestion::avoidSilentStack()
{
    if (asking.joinable())
        asking.join();
    Progress &progress = asked->progress;
    askRootWindow(progress, rootWindowBusAddress(), answerWithin);
    if (!progress.silent.empty())
        setenv("AT_SPI_BUS_ADDRESS", noBus, 1);
    return progress.silent;
}

} // namespace desktop
