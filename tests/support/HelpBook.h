#pragma once

// A help book as the build writes it (build/help/<name>/): its contents
// file read for the topics' numbers, titles and pages, and its index.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace test {

class CHelpBook {
public:
    CHelpBook(const std::filesystem::path& folder, const std::string& name) : m_folder(folder)
    {
        const std::string contents = mRead(folder / (name + ".hhc"));
        m_index = mRead(folder / (name + ".hhk"));
        // One entry: <object ...> with its Name, optional ID and Local.
        static const std::regex entry(R"re(<object type="text/sitemap">([\s\S]*?)</object>)re");
        static const std::regex param(R"re(<param name="(\w+)" value="([^"]*)">)re");
        for (auto it = std::sregex_iterator(contents.begin(), contents.end(), entry); it != std::sregex_iterator();
             ++it) {
            const std::string body = (*it)[1];
            TTopic topic;
            for (auto p = std::sregex_iterator(body.begin(), body.end(), param); p != std::sregex_iterator(); ++p) {
                const std::string key = (*p)[1];
                if (key == "Name")
                    topic.m_title = (*p)[2];
                else if (key == "ID")
                    topic.m_id = std::stoi((*p)[2]);
                else if (key == "Local")
                    topic.m_local = (*p)[2];
            }
            m_topics.push_back(topic);
        }
    }

    std::string mFirstTitle() const { return m_topics.empty() ? std::string() : m_topics.front().m_title; }
    // The contents give the number to a topic whose page is in the book.
    bool mHasPage(int id) const
    {
        for (const TTopic& topic : m_topics)
            if (topic.m_id == id)
                return std::filesystem::is_regular_file(m_folder / topic.m_local.substr(0, topic.m_local.find('#')));
        return false;
    }
    // The page (and anchor) of the topic with the number, or empty.
    std::string mLocalOf(int id) const
    {
        for (const TTopic& topic : m_topics)
            if (topic.m_id == id)
                return topic.m_local;
        return {};
    }
    // The titles of the topics whose page, or anchor on it, is missing.
    std::vector<std::string> mTopicsWithoutPage() const
    {
        static const std::regex anchor(R"re(\b(?:id|name)\s*=\s*"([^"]*)")re", std::regex::icase);
        std::vector<std::string> missing;
        for (const TTopic& topic : m_topics) {
            const auto hash = topic.m_local.find('#');
            const std::string html = mRead(m_folder / topic.m_local.substr(0, hash));
            bool found = !html.empty();
            if (found && hash != std::string::npos) {
                found = false;
                const std::string wanted = topic.m_local.substr(hash + 1);
                for (auto it = std::sregex_iterator(html.begin(), html.end(), anchor); it != std::sregex_iterator();
                     ++it)
                    found = found || (*it)[1] == wanted;
            }
            if (!found)
                missing.push_back(topic.m_title);
        }
        return missing;
    }
    // The pages of the book that no entry of the contents leads to.
    std::vector<std::string> mPagesNotInContents() const
    {
        std::vector<std::string> missing;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            const std::string page = entry.path().filename().string();
            if (entry.path().extension() != ".html")
                continue;
            const bool listed = std::any_of(m_topics.begin(), m_topics.end(), [&page](const TTopic& topic) {
                return topic.m_local.substr(0, topic.m_local.find('#')) == page;
            });
            if (!listed)
                missing.push_back(page);
        }
        return missing;
    }
    // The titles of the topics whose page the index does not lead to.
    std::vector<std::string> mTopicsNotInIndex() const
    {
        std::vector<std::string> missing;
        for (const TTopic& topic : m_topics)
            if (m_index.find("<param name=\"Local\" value=\"" + topic.m_local + "\">") == std::string::npos)
                missing.push_back(topic.m_title);
        return missing;
    }

private:
    struct TTopic {
        int m_id = 0;
        std::string m_title;
        std::string m_local;
    };
    static std::string mRead(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path m_folder;
    std::string m_index;
    std::vector<TTopic> m_topics;
};

} // namespace test
