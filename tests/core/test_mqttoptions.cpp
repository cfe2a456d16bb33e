// Broker addresses, where the publisher's values come from, its retry and pacing rules, and the event messages.
#include "core/feed/MqttOptions.h"
#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char* text;
    bool read;
    bool tls;
    const char* host;
    std::uint16_t port;
    const char* prefix;
    const char* problemPart; // a word of the reason when refused
};

class ParseMqttUrlTest : public ::testing::TestWithParam<UrlCase> {};
TEST_P(ParseMqttUrlTest, Reads) {
    const UrlCase& c = GetParam();
    const MqttUrlReading r = parseMqttUrl(c.text);
    ASSERT_EQ(r.endpoint.has_value(), c.read) << c.text << ": " << r.problem;
    if (c.read) {
        EXPECT_EQ(*r.endpoint, (MqttEndpoint{c.tls, c.host, c.port, c.prefix})) << c.text;
        EXPECT_TRUE(r.problem.empty());
    } else {
        EXPECT_NE(r.problem.find(c.problemPart), std::string::npos) << c.text << ": " << r.problem;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Examples, ParseMqttUrlTest,
    ::testing::Values(UrlCase{"mqtt://broker/rink1", true, false, "broker", 1883, "rink1", ""},
                      UrlCase{"mqtts://broker/rink1", true, true, "broker", 8883, "rink1", ""},
                      UrlCase{" MQTT://Broker.local:1884/venue/rink-2 \n", true, false, "Broker.local", 1884,
                              "venue/rink-2", ""},
                      UrlCase{"mqtts://10.0.0.5:8884/a/b/c", true, true, "10.0.0.5", 8884, "a/b/c", ""},
                      UrlCase{"mqtt://[::1]:1883/rink", true, false, "::1", 1883, "rink", ""},
                      UrlCase{"mqtt://[fe80::1]/rink", true, false, "fe80::1", 1883, "rink", ""},
                      UrlCase{"mqtt://broker/Patinoire \xc3\xa9t\xc3\xa9", true, false, "broker", 1883,
                              "Patinoire \xc3\xa9t\xc3\xa9", ""},
                      UrlCase{"http://broker/rink", false, false, "", 0, "", "mqtt://"},
                      UrlCase{"broker/rink", false, false, "", 0, "", "mqtt://"},
                      UrlCase{"mqtt:/broker/rink", false, false, "", 0, "", "mqtt://"},
                      UrlCase{"mqtt://user:secret@broker/rink", false, false, "", 0, "", "user name"},
                      UrlCase{"mqtt://broker", false, false, "", 0, "", "prefix"},
                      UrlCase{"mqtt://broker/", false, false, "", 0, "", "prefix"},
                      UrlCase{"mqtt:///rink", false, false, "", 0, "", "no broker"},
                      UrlCase{"mqtt://broker:0/rink", false, false, "", 0, "", "port"},
                      UrlCase{"mqtt://broker:65536/rink", false, false, "", 0, "", "port"},
                      UrlCase{"mqtt://broker:/rink", false, false, "", 0, "", "port"},
                      UrlCase{"mqtt://broker:+80/rink", false, false, "", 0, "", "port"},
                      UrlCase{"mqtt://broker:80x/rink", false, false, "", 0, "", "port"},
                      UrlCase{"mqtt://bro ker/rink", false, false, "", 0, "", "host name"},
                      UrlCase{"mqtt://[::1/rink", false, false, "", 0, "", "]"},
                      UrlCase{"mqtt://[]/rink", false, false, "", 0, "", "IPv6"},
                      UrlCase{"mqtt://[::1]x/rink", false, false, "", 0, "", "port"},
                      UrlCase{"mqtt://[zz]/rink", false, false, "", 0, "", "IPv6"},
                      UrlCase{"mqtt://broker/rink/#", false, false, "", 0, "", "wildcard"},
                      UrlCase{"mqtt://broker/+/rink", false, false, "", 0, "", "wildcard"},
                      UrlCase{"mqtt://broker/a//b", false, false, "", 0, "", "empty level"},
                      UrlCase{"mqtt://broker//a", false, false, "", 0, "", "empty level"},
                      UrlCase{"mqtt://broker/a/", false, false, "", 0, "", "empty level"},
                      UrlCase{"mqtt://broker/$SYS/x", false, false, "", 0, "", "$"},
                      UrlCase{"mqtt://broker/a?b=1", false, false, "", 0, "", "query"},
                      UrlCase{"mqtt://broker/a\tb", false, false, "", 0, "", "control"},
                      UrlCase{"mqtt://broker/a\xff", false, false, "", 0, "", "UTF-8"},
                      UrlCase{"mqtt://broker/\xed\xa0\x80", false, false, "", 0, "", "UTF-8"}));

TEST(ParseMqttUrl, RefusesAPrefixTooLong) {
    EXPECT_TRUE(parseMqttUrl("mqtt://b/" + std::string(kMqttMaxPrefix, 'x')).endpoint);
    EXPECT_FALSE(parseMqttUrl("mqtt://b/" + std::string(kMqttMaxPrefix + 1, 'x')).endpoint);
}

struct PlanCase {
    const char* what;
    MqttRequest commandLine;
    MqttRequest store;
    MqttRequest environment;
    bool publish;
    const char* host;
    const char* caFile;
    const char* user;
    const char* password;
    std::size_t problems;
};

class PlanMqttTest : public ::testing::TestWithParam<PlanCase> {};
TEST_P(PlanMqttTest, Plans) {
    const PlanCase& c = GetParam();
    const MqttPlan plan = planMqtt(c.commandLine, c.store, c.environment);
    EXPECT_EQ(plan.publish, c.publish) << c.what;
    if (plan.publish) {
        EXPECT_EQ(plan.endpoint.host, c.host) << c.what;
    }
    EXPECT_EQ(plan.caFile, c.caFile) << c.what;
    EXPECT_EQ(plan.user, c.user) << c.what;
    EXPECT_EQ(plan.password, c.password) << c.what;
    EXPECT_EQ(plan.problems.size(), c.problems) << c.what;
    for (const std::string& p : plan.problems) {
        EXPECT_EQ(p.find("s3cret"), std::string::npos) << c.what << ": " << p;
    }
}
INSTANTIATE_TEST_SUITE_P(
    Sources, PlanMqttTest,
    ::testing::Values(
        PlanCase{"nothing asked", {}, {}, {}, false, "", "", "", "", 0},
        PlanCase{"blank url", {"  ", {}, {}, {}}, {}, {}, false, "", "", "", "", 0},
        PlanCase{"command line", {"mqtt://a/r", {}, {}, {}}, {}, {}, true, "a", "", "", "", 0},
        PlanCase{"store", {}, {"mqtt://b/r", {}, {}, {}}, {}, true, "b", "", "", "", 0},
        PlanCase{
            "command line wins", {"mqtt://a/r", {}, {}, {}}, {"mqtt://b/r", {}, {}, {}}, {}, true, "a", "", "", "", 0},
        PlanCase{"blank command line falls back",
                 {"", {}, {}, {}},
                 {"mqtt://b/r", {}, {}, {}},
                 {},
                 true,
                 "b",
                 "",
                 "",
                 "",
                 0},
        PlanCase{"bad url", {"mqtt://a", {}, {}, {}}, {}, {}, false, "", "", "", "", 1},
        PlanCase{"ca file from the store",
                 {"mqtts://a/r", {}, {}, {}},
                 {{}, "/ca.pem", {}, {}},
                 {},
                 true,
                 "a",
                 "/ca.pem",
                 "",
                 "",
                 0},
        PlanCase{"ca file from the command line wins",
                 {"mqtts://a/r", "/mine.pem", {}, {}},
                 {{}, "/ca.pem", {}, {}},
                 {},
                 true,
                 "a",
                 "/mine.pem",
                 "",
                 "",
                 0},
        PlanCase{"ca file without tls", {"mqtt://a/r", "/mine.pem", {}, {}}, {}, {}, true, "a", "", "", "", 1},
        PlanCase{"store credentials",
                 {"mqtt://a/r", {}, {}, {}},
                 {{}, {}, "board", "s3cret"},
                 {},
                 true,
                 "a",
                 "",
                 "board",
                 "s3cret",
                 0},
        PlanCase{"environment wins",
                 {"mqtt://a/r", {}, {}, {}},
                 {{}, {}, "board", "old"},
                 {{}, {}, "env", "s3cret"},
                 true,
                 "a",
                 "",
                 "env",
                 "s3cret",
                 0},
        PlanCase{"password kept whole",
                 {"mqtt://a/r", {}, {}, {}},
                 {{}, {}, "board", " s3cret "},
                 {},
                 true,
                 "a",
                 "",
                 "board",
                 " s3cret ",
                 0},
        PlanCase{"empty environment falls back",
                 {"mqtt://a/r", {}, {}, {}},
                 {{}, {}, "board", "s3cret"},
                 {{}, {}, "", ""},
                 true,
                 "a",
                 "",
                 "board",
                 "s3cret",
                 0},
        PlanCase{"password without user",
                 {"mqtt://a/r", {}, {}, {}},
                 {{}, {}, {}, "s3cret"},
                 {},
                 true,
                 "a",
                 "",
                 "",
                 "",
                 1}));

TEST(PlanMqtt, NeverRepeatsAPasswordWrittenIntoTheAddress) {
    for (const char* url : {"mqtt://board:s3cret@broker/rink", "mqtts://s3cret@broker:1/r", "mqtt://a:s3cret@/x"}) {
        const MqttPlan plan = planMqtt({url, {}, {}, {}}, {}, {});
        EXPECT_FALSE(plan.publish) << url;
        ASSERT_EQ(plan.problems.size(), 1u) << url;
        EXPECT_EQ(plan.problems[0].find("s3cret"), std::string::npos) << plan.problems[0];
        EXPECT_NE(plan.problems[0].find('@'), std::string::npos) << plan.problems[0];
    }
}

TEST(MqttAddress, NamesTheBrokerWithoutCredentials) {
    EXPECT_EQ(mqttAddressText({false, "broker", 1883, "v/r1"}), "mqtt://broker:1883/v/r1");
    EXPECT_EQ(mqttAddressText({true, "::1", 8883, "r"}), "mqtts://[::1]:8883/r");
    const MqttEndpoint e{false, "b", 1, "venue/rink1"};
    EXPECT_EQ(mqttStateTopic(e), "venue/rink1/state");
    EXPECT_EQ(mqttEventsTopic(e), "venue/rink1/events");
    EXPECT_EQ(mqttStatusTopic(e), "venue/rink1/status");
}

TEST(MqttRetry, DoublesUpToThirtySeconds) {
    const int expected[] = {1, 1, 2, 4, 8, 16, 30, 30, 30};
    for (int failures = 0; failures < 9; ++failures) {
        EXPECT_EQ(mqttRetrySeconds(failures), expected[failures]) << failures;
    }
    EXPECT_EQ(mqttRetrySeconds(1000000), 30);
}

struct DelayCase {
    std::optional<std::int64_t> last;
    std::int64_t now;
    bool running;
    std::int64_t delay;
};
class MqttStateDelayTest : public ::testing::TestWithParam<DelayCase> {};
TEST_P(MqttStateDelayTest, Paces) {
    const DelayCase& c = GetParam();
    EXPECT_EQ(mqttStateDelay(c.last, c.now, c.running), c.delay);
}
INSTANTIATE_TEST_SUITE_P(Examples, MqttStateDelayTest,
                         ::testing::Values(DelayCase{std::nullopt, 500, true, 0}, DelayCase{1000, 1001, false, 0},
                                           DelayCase{1000, 1000, true, 100}, DelayCase{1000, 1040, true, 60},
                                           DelayCase{1000, 1100, true, 0}, DelayCase{1000, 5000, true, 0},
                                           DelayCase{1000, 900, true, 0}));

TEST(MqttEventJson, WritesTheEventWithTheTeamsNamed) {
    game::GameEvent e;
    e.kind = game::EventKind::Goal;
    e.wallMillis = 1700000000123;
    e.period = 2;
    e.gameClock = 7545000;
    e.side = game::Side::Home;
    e.before = 2;
    e.after = 3;
    e.homeScore = 3;
    e.visitorScore = 1;
    EXPECT_EQ(mqttEventJson(e, "Lions \"A\"", "Bears"),
              "{\"kind\":\"goal\",\"text\":\"Goal Lions \\\"A\\\" (3-1)\",\"wallMillis\":1700000000123,\"period\":2,"
              "\"gameClock\":754.5,\"side\":\"home\",\"penaltyClock\":0,\"before\":2,\"after\":3,\"time\":0.0,"
              "\"home\":{\"name\":\"Lions \\\"A\\\"\",\"score\":3},\"visitor\":{\"name\":\"Bears\",\"score\":1}}");
    e.kind = game::EventKind::ClockStopped;
    e.side = game::Side::None;
    EXPECT_NE(mqttEventJson(e, "H", "V").find("\"side\":\"\""), std::string::npos);
}

} // namespace
