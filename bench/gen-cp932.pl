#!/usr/bin/perl
# Writes a deterministic CP932 text file of numbered lines for compare-cli.sh: kanji,
# half-width kana, ASCII words and numbers, a line without a digit now and then, every
# line ended by CR LF. Usage: gen-cp932.pl LINES OUTPUT
use strict;
use warnings;

my ($count, $path) = @ARGV;
die "usage: gen-cp932.pl LINES OUTPUT\n" unless defined $path && $count =~ /^\d+$/;

# 行番号第章節項目品名数量価格合計東京大阪日本語表能予十 (some with a trail byte 0x5C)
my @kanji = map { pack 'H*', $_ } qw(
  8D73 94D4 8D86 91E6 8FCD 90DF 8D80 96DA 9569 96BC 9094 97CA 89BF 8A69 8D87 8C76 938C
  8B9E 91E5 8DE3 93FA 967B 8CEA 955C 945C 975C 8F5C);
# Half-width katakana, one byte each.
my @kana = map { chr hex } unpack '(A2)*',
  'b1b2b3b4b5b6b7b8b9babbbcbdbebfc0c1c2c3c4c5c6c7c8c9cacbcccdcecfd0d1d2d3d4d5d6d7d8d9dadbdca6dddedfb0';
my @words = ('item', 'note', 'total', 'page', 'x-', 'No.', 'ref', "\t");

my $state = 20261220;
sub below {
    $state = ($state * 1103515245 + 12345) % 4294967296;
    return ($state >> 16) % $_[0];
}
sub pick { return $_[0][below(scalar @{ $_[0] })]; }

open my $out, '>:raw', $path or die "gen-cp932.pl: cannot write $path: $!\n";
for (1 .. $count) {
    my $line = join '', map { pick(\@kanji) } 1 .. 2 + below(8);
    $line .= ' ' . join('', map { pick(\@kana) } 1 .. below(6)) . pick(\@words);
    if (below(20)) {
        $line .= below(100000) . ' ' . pick(\@words) . below(1000);
    } else {
        $line .= ' no number';
    }
    $line .= pick(\@kanji) if below(4) == 0;
    print {$out} "$line\r\n";
}
close $out or die "gen-cp932.pl: cannot write $path: $!\n";
