#pragma once

// A help book as the build writes it (build/help/<name>/): its contents
// file read for the topics' numbers, titles and pages, and its index.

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
