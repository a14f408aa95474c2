// Asks an X11 window to close, as a window manager's Close does: sends it
// the WM_DELETE_WINDOW message of the WM_PROTOCOLS protocol.
// Usage: close_request WINDOW-ID
#include <xcb/xcb.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Asks the server for the number of a named atom and waits for the reply; the 0 lets the server
// create a missing name. Without a reply the result is XCB_ATOM_NONE.
static xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
    xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    // xcb_connect reports failure through the connection's error state, not by a null pointer.
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    xcb_client_message_event_t message;
    memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // Base 0 takes hexadecimal and decimal alike: 0x1400007 and 20971527 name the same window.
    message.window = (xcb_window_t)strtoul(argv[1], NULL, 0);
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_void_cookie_t sent =
        xcb_send_event_checked(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT, (const char*)&message);
    // Waits for the server's verdict, so the event is processed before the disconnect.
    xcb_generic_error_t* error = xcb_request_check(connection, sent);
    xcb_disconnect(connection);
    if (error) {
        fprintf(stderr, "sending the close request failed (X error %d)\n", error->error_code);
        free(error);
        return 1;
    }
    return 0;
}
