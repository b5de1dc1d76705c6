// What changed in a product, named as the operator reads it in the window and in `exportar --alterados`.
#include <gtest/gtest.h>

#include "data/TextoAlteracao.h"

namespace {

using namespace cargabal;

// Baseline product: each case copies it into both antes and agora and changes agora only, so
// exactly the changed fields should be named.
ProdutoEnviado Alcatra() {
  ProdutoEnviado p;
  p.Codigo = 1;
  p.Descricao = QStringLiteral("ALCATRA");
  p.ValorVenda = *Dinheiro::lerTexto(u"39.90");
  p.Validade = 5;
  p.Tipo = tpvPeso;
  p.ModeloEtiqueta = 1;
  p.SetorCodigo = 1;
  p.SetorDescricao = QStringLiteral("FRIOS");
  return p;
}

TEST(TextoAlteracao, CadaValorQueMudouComoOOperadorLe) {
  struct Caso {
    void (*mudar)(ProdutoEnviado&);
    const char* texto;
  };
  // Each text reads "field old → new". Money uses a decimal comma, an emptied text reads "(vazio)"
  // and the type shows its enumerator name. Two changes are joined by "; " with price before shelf
  // life.
  const Caso casos[] = {
      {[](ProdutoEnviado& p) { p.ValorVenda = *Dinheiro::lerTexto(u"41.50"); }, "preço 39,90 → 41,50"},
      {[](ProdutoEnviado& p) { p.Descricao = QStringLiteral("ALCATRA BOVINA"); },
       "descrição ALCATRA → ALCATRA BOVINA"},
      {[](ProdutoEnviado& p) { p.Descricao.clear(); }, "descrição ALCATRA → (vazio)"},
      {[](ProdutoEnviado& p) { p.Validade = 10; }, "validade 5 → 10"},
      {[](ProdutoEnviado& p) { p.SetorDescricao = QStringLiteral("AÇOUGUE"); }, "setor FRIOS → AÇOUGUE"},
      {[](ProdutoEnviado& p) { p.SetorCodigo = 7; }, "código do setor 1 → 7"},
      {[](ProdutoEnviado& p) { p.Tipo = tpvUnidade; }, "tipo tpvPeso → tpvUnidade"},
      {[](ProdutoEnviado& p) { p.ModeloEtiqueta = 3; }, "etiqueta 1 → 3"},
      {[](ProdutoEnviado& p) {
         p.ValorVenda = *Dinheiro::lerTexto(u"41.50");
         p.Validade = 10;
       },
       "preço 39,90 → 41,50; validade 5 → 10"},
  };
  for (const Caso& c : casos) {
    AlteracaoProduto a;
    a.situacao = AlteracaoProduto::Situacao::Alterado;
    a.antes = Alcatra();
    a.agora = Alcatra();
    c.mudar(a.agora);
    EXPECT_EQ(TextoAlteracao(a), QString::fromUtf8(c.texto));
  }
  // Novo and Removido give only the situation's word; antes and agora stay default-built.
  AlteracaoProduto novo;
  novo.situacao = AlteracaoProduto::Situacao::Novo;
  EXPECT_EQ(TextoAlteracao(novo), QStringLiteral("novo"));
  AlteracaoProduto removido;
  removido.situacao = AlteracaoProduto::Situacao::Removido;
  EXPECT_EQ(TextoAlteracao(removido), QStringLiteral("removido"));
}

}  // namespace
