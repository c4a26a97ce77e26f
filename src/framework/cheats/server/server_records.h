/*
 * Plain records that mirror the server's replies, with ENGINE_FIELDS naming the members of each.
 * Replies derive from Response and add their payload, either through ResponseWith or as members of
 * their own. Members have defaults, so a record made without data has definite values.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

// What the cheats server sends.
namespace OrvelFramework::Cheats::server {

// Every reply begins with these.
struct Response {
    int success = 0;
    int code = 0;
    std::string message;
    int insertId = 0;
    ENGINE_FIELDS(success, code, message, insertId)
};

// The payload is always the member `bundle`, whatever its type. The inherited fields are listed
// again beside it, as in the other replies that derive from Response.
template <class Bundle>
struct ResponseWith : Response {
    Bundle bundle;
    ENGINE_FIELDS(success, code, message, insertId, bundle)
};

// The device that uploaded something.
struct Device {
    std::string email;
    std::string description;
    std::string OS;
    std::string resH;
    std::string resW;
    float framerate = 0;
    ENGINE_FIELDS(email, description, OS, resH, resW, framerate)
};

struct Snapshot {
    // The same value as SnapShot::kNotOnServer, so an unfilled record does not look like one with
    // a server number.
    int idSnapshot = -1;
    std::string name;
    std::string description;
    Device device;
    std::string version;
    std::string creationTime;
    // The content as one text, not as nested records.
    std::string json;
    ENGINE_FIELDS(idSnapshot, name, description, device, version, creationTime, json)
};
using SnapshotData = ResponseWith<Snapshot>;

// The server also knows the records below; the game asks for none of them.

struct DefinitionsAmount {
    int variables = 0;
    int methods = 0;
    ENGINE_FIELDS(variables, methods)
};

// Not a ResponseWith, because its payload is called `definition`.
struct GameDefinitionResponse : Response {
    DefinitionsAmount definition;
    ENGINE_FIELDS(success, code, message, insertId, definition)
};

struct GameDefinition {
    int idGameDefinition = -1;
    std::string version;
    ENGINE_FIELDS(idGameDefinition, version)
};

// Here `bundle` is a definition too, with its neighbours beside it; each keeps the number -1 until
// filled.
struct GameDefinitionData : Response {
    GameDefinition prevVersion;
    GameDefinition nextVersion;
    GameDefinition bundle;
    ENGINE_FIELDS(success, code, message, insertId, prevVersion, nextVersion, bundle)
};

struct Variable {
    std::string idVariable;
    std::string value;
    int operation = 0;
    ENGINE_FIELDS(idVariable, value, operation)
};

// A value as text beside its type, the same pair of fields as in
// CheatMethodInvokeInfo::ParameterInfo.
struct Parameter {
    std::string type;
    std::string value;
    ENGINE_FIELDS(type, value)
};

struct Method {
    std::string nameString;
    int idMethod = 0;
    std::vector<Parameter> parameters;
    ENGINE_FIELDS(nameString, idMethod, parameters)
};

struct CheatStructure {
    std::vector<Variable> variables;
    std::vector<Method> methods;
    ENGINE_FIELDS(variables, methods)
};

}  // namespace OrvelFramework::Cheats::server
