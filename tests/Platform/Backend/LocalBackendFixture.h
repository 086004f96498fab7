#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Engine/TestHost.h"

// An embedded backend in a store of the test's own, "device-1" signed in.
class LocalBackendTest : public ::testing::Test {
protected:
    // The data folder, where the platforms' secret is.
    engine::TestHost host_;

    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("ringword-backend-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        backend_ = std::make_unique<sdk::playfab::LocalBackend>(File());
        login_ = backend_->LoginWithDevice("device-1");
    }
    void TearDown() override {
        backend_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path File() const { return folder_ / "store.sqlite"; }

    sdk::playfab::ExecuteFunctionRequest Call(const char* parameters, std::string callId) const {
        sdk::playfab::ExecuteFunctionRequest request;
        request.FunctionName = "storeWordsMade";
        request.FunctionParameter = nlohmann::json::parse(parameters);
        request.SessionTicket = login_.SessionTicket;
        request.CallId = std::move(callId);
        return request;
    }

    sdk::playfab::LocalBackend::Answer Run(const sdk::playfab::ExecuteFunctionRequest& request,
                                           std::optional<sdk::playfab::BackendFault> fault = std::nullopt) {
        return backend_->ExecuteFunction(request, fault);
    }
    // "applied", the function's "Result" name, or the error's name.
    static std::string Outcome(const sdk::playfab::LocalBackend::Answer& answer) {
        if (const auto* error = std::get_if<sdk::playfab::PlayFabError>(&answer)) {
            return error->Error;
        }
        const auto& result = std::get<sdk::playfab::ExecuteFunctionResult>(answer).FunctionResult;
        return result.contains("Result") ? result["Result"].get<std::string>() : "applied";
    }
    std::string Apply(const char* parameters, std::string callId) { return Outcome(Run(Call(parameters, std::move(callId)))); }

    std::filesystem::path folder_;
    std::unique_ptr<sdk::playfab::LocalBackend> backend_;
    sdk::playfab::LoginResult login_;
};
