<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Ask</name>
    <message numerus="yes">
        <source>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</source>
        <translation>
            <numerusform>Too many asks Parlavent couldn’t help with. Try again in %n minute.</numerusform>
            <numerusform>Too many asks Parlavent couldn’t help with. Try again in %n minutes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChatSummary</name>
    <message numerus="yes">
        <source>%1 of %2 messages</source>
        <translation>
            <numerusform>%1 of %2 message</numerusform>
            <numerusform>%1 of %2 messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages</source>
        <translation>
            <numerusform>%1 message</numerusform>
            <numerusform>%1 messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</source>
        <translation>
            <numerusform>%1 message is more than one summary reads. Summarized the newest %2, from %3: “%4”</numerusform>
            <numerusform>%1 messages is more than one summary reads. Summarized the newest %2, from %3: “%4”</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecksWidget</name>
    <message numerus="yes">
        <source>%Ln credits a day</source>
        <translation>
            <numerusform>%Ln credit a day</numerusform>
            <numerusform>%Ln credits a day</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln credits today</source>
        <translation>
            <numerusform>%1 of %Ln credit today</numerusform>
            <numerusform>%1 of %Ln credits today</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DictionaryMarks</name>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one in Settings.</source>
        <translation>
            <numerusform>Your dictionary holds %1 word. Remove it in Settings.</numerusform>
            <numerusform>Your dictionary holds %1 words. Remove one in Settings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftSync</name>
    <message numerus="yes">
        <source>%n images aren’t in your account yet.</source>
        <translation>
            <numerusform>%n image isn’t in your account yet.</numerusform>
            <numerusform>%n images aren’t in your account yet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Too long to sync (%1 of %2 characters)</source>
        <translation>
            <numerusform>Too long to sync (%1 of %2 character)</numerusform>
            <numerusform>Too long to sync (%1 of %2 characters)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DraftTextView</name>
    <message numerus="yes">
        <source>%n images couldn’t be pasted. Copy them on their own, then paste them here.</source>
        <translation>
            <numerusform>%n image couldn’t be pasted. Copy it on its own, then paste it here.</numerusform>
            <numerusform>%n images couldn’t be pasted. Copy them on their own, then paste them here.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FeatureDemos</name>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 word</numerusform>
            <numerusform>%L1 words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineBadge</name>
    <message numerus="yes">
        <source>Parlavent, ^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>Parlavent, %L1 suggestion</numerusform>
            <numerusform>Parlavent, %L1 suggestions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineIssueCard</name>
    <message numerus="yes">
        <source>^[%L1 thing](inflect: true) in this message</source>
        <translation>
            <numerusform>%L1 thing in this message</numerusform>
            <numerusform>%L1 things in this message</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Accept all %1</numerusform>
            <numerusform>Accept all %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 fix accepted</numerusform>
            <numerusform>%L1 fixes accepted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Undo accepting %1 fix</numerusform>
            <numerusform>Undo accepting %1 fixes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InlineRewriteCard</name>
    <message numerus="yes">
        <source>^[%L1 option](inflect: true)</source>
        <translation>
            <numerusform>%L1 option</numerusform>
            <numerusform>%L1 options</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ManualInputViewModel</name>
    <message numerus="yes">
        <source>Left out %1 suggestions that changed the formatting.</source>
        <translation>
            <numerusform>Left out %1 suggestion that changed the formatting.</numerusform>
            <numerusform>Left out %1 suggestions that changed the formatting.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out %1 more that changed the formatting.</source>
        <translation>
            <numerusform>Left out %1 more that changed the formatting.</numerusform>
            <numerusform>Left out %1 more that changed the formatting.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Pronounce</name>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 word</numerusform>
            <numerusform>%L1 words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%1 credits a day, shared by all your devices</source>
        <translation>
            <numerusform>%1 credit a day, shared by all your devices</numerusform>
            <numerusform>%1 credits a day, shared by all your devices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReviewViews</name>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true)</source>
        <translation>
            <numerusform>%L1 proposal</numerusform>
            <numerusform>%L1 proposals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 suggestion](inflect: true)</source>
        <translation>
            <numerusform>%L1 suggestion</numerusform>
            <numerusform>%L1 suggestions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 proposal to replace the whole selection, item 1 of %L1. Suggestions ready</numerusform>
            <numerusform>%L1 proposals to replace the whole selection, item 1 of %L1. Suggestions ready</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready</source>
        <translation>
            <numerusform>%L1 sentence suggestion, item 1 of %L1. Suggestions ready</numerusform>
            <numerusform>%L1 sentence suggestions, item 1 of %L1. Suggestions ready</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 proposal](inflect: true) left</source>
        <translation>
            <numerusform>%L1 proposal left</numerusform>
            <numerusform>%L1 proposals left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 sentence suggestion](inflect: true) left</source>
        <translation>
            <numerusform>%L1 sentence suggestion left</numerusform>
            <numerusform>%L1 sentence suggestions left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more proposal](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 more proposal, %L2 in total</numerusform>
            <numerusform>%L1 more proposals, %L2 in total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 more sentence suggestion](inflect: true), %L2 in total</source>
        <translation>
            <numerusform>%L1 more sentence suggestion, %L2 in total</numerusform>
            <numerusform>%L1 more sentence suggestions, %L2 in total</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message numerus="yes">
        <source>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</source>
        <translation>
            <numerusform>%1 draft hasn’t reached your account. Signing out deletes it from this computer.</numerusform>
            <numerusform>%1 drafts haven’t reached your account. Signing out deletes them from this computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</source>
        <translation>
            <numerusform>Write sync is off, so your %1 draft is only on this computer. Signing out deletes it.</numerusform>
            <numerusform>Write sync is off, so your %1 drafts are only on this computer. Signing out deletes them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsFooter</name>
    <message numerus="yes">
        <source>^[%L1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%L1 fix accepted</numerusform>
            <numerusform>%L1 fixes accepted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undo accepting %1 fixes</source>
        <translation>
            <numerusform>Undo accepting %1 fix</numerusform>
            <numerusform>Undo accepting %1 fixes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Accept all %1</source>
        <translation>
            <numerusform>Accept all %1</numerusform>
            <numerusform>Accept all %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuggestionsViewModel</name>
    <message numerus="yes">
        <source>^[%1 fix](inflect: true) accepted</source>
        <translation>
            <numerusform>%1 fix accepted</numerusform>
            <numerusform>%1 fixes accepted</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 proposal](inflect: true) ready. Proposal 1 of %1.</source>
        <translation>
            <numerusform>%1 proposal ready. Proposal 1 of %1.</numerusform>
            <numerusform>%1 proposals ready. Proposal 1 of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%1 suggestion](inflect: true) ready. Sentence 1 of %1.</source>
        <translation>
            <numerusform>%1 suggestion ready. Sentence 1 of %1.</numerusform>
            <numerusform>%1 suggestions ready. Sentence 1 of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 suggestion would have changed the layout, so it isn’t shown.</numerusform>
            <numerusform>%1 suggestions would have changed the layout, so they aren’t shown.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 characters</source>
        <translation>
            <numerusform>%1 character</numerusform>
            <numerusform>%1 characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 more suggestions would have changed the layout, so they aren’t shown.</source>
        <translation>
            <numerusform>%1 more suggestion would have changed the layout, so it isn’t shown.</numerusform>
            <numerusform>%1 more suggestions would have changed the layout, so they aren’t shown.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Write</name>
    <message numerus="yes">
        <source>%1 of %2 characters</source>
        <translation>
            <numerusform>%1 of %2 character</numerusform>
            <numerusform>%1 of %2 characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 credits left&#xa0;today.</source>
        <translation>
            <numerusform>%1 of %2 credit left&#xa0;today.</numerusform>
            <numerusform>%1 of %2 credits left&#xa0;today.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteModel</name>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 draft</numerusform>
            <numerusform>%L1 drafts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteViewModel</name>
    <message numerus="yes">
        <source>^[%L1 draft](inflect: true)</source>
        <translation>
            <numerusform>%L1 draft</numerusform>
            <numerusform>%L1 drafts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days left</source>
        <translation>
            <numerusform>%1 day left</numerusform>
            <numerusform>%1 days left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>dictionary</name>
    <message numerus="yes">
        <source>One word, up to %1 characters.</source>
        <translation>
            <numerusform>One word, up to %1 character.</numerusform>
            <numerusform>One word, up to %1 characters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your dictionary holds %1 words. Remove one to add another.</source>
        <translation>
            <numerusform>Your dictionary holds %1 word. Remove it to add another.</numerusform>
            <numerusform>Your dictionary holds %1 words. Remove one to add another.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>^[%L1 word](inflect: true)</source>
        <translation>
            <numerusform>%L1 word</numerusform>
            <numerusform>%L1 words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>profiles</name>
    <message numerus="yes">
        <source>Up to %1 profiles.</source>
        <translation>
            <numerusform>Up to %1 profile.</numerusform>
            <numerusform>Up to %1 profiles.</numerusform>
        </translation>
    </message>
</context>
</TS>
