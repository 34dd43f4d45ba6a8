#include "local_server/local_server.h"

#include <httplib.h>

#include "local_server/game_service.h"

namespace wren {
namespace {

constexpr const char* Host = "127.0.0.1";

// The game sends one request at a time, so the thread that accepts them also answers them, and nothing needs a lock.
class AnswerAtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> answer) override { answer(); }
    void shutdown() override {}
};

}  // namespace

class LocalServer::Listener {
public:
    explicit Listener(GameService service) : service_(std::move(service)) {
        server_.new_task_queue = [] { return new AnswerAtOnce; };
        // A connection that is kept alive is polled, and would hold up both the next one and the stop.
        server_.set_keep_alive_max_count(1);
        server_.set_tcp_nodelay(true);
        // The library's own options would let a second game share this port.
        server_.set_socket_options([](socket_t) {});
        server_.Get(".*", [this](const auto& request, auto& response) { answer(request, request.params, response); });
        server_.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
            answer(request, readForm(read), response);
        });

        port_ = server_.bind_to_any_port(Host);
        if (port_ < 0) throw std::runtime_error(std::string("the local server cannot listen on ") + Host);
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            hasEnded_ = true;
        });
    }

    ~Listener() {
        // A stop that comes before the thread listens is ignored.
        while (!server_.is_running() && !hasEnded_) std::this_thread::yield();
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }

private:
    // The library reads a form by itself only up to 8 KB, which a cloud save exceeds.
    static httplib::Params readForm(const httplib::ContentReader& read) {
        std::string body;
        read([&body](const char* data, size_t size) {
            body.append(data, size);
            return true;
        });
        httplib::Params form;
        httplib::detail::parse_query_text(body, form);
        return form;
    }

    void answer(const httplib::Request& request, const httplib::Params& fields, httplib::Response& response) {
        FormData form;
        for (const auto& [name, value] : fields) form.add(name, value);
        if (const auto reply = service_.answer(request.method, request.path, form))
            response.set_content(reply->dump(), "application/json");
        else
            response.status = 404;
    }

    GameService service_;
    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> hasEnded_ = false;
    std::thread thread_;
};

LocalServer::LocalServer(const Json& settings, std::string loginKeyPrefix, const DeviceClock& clock)
    : listener_(std::make_unique<Listener>(GameService(ServerSettings(settings), std::move(loginKeyPrefix), clock))),
      address_(std::string("http://") + Host + ':' + std::to_string(listener_->port()) + '/') {}

LocalServer::~LocalServer() = default;

}  // namespace wren
